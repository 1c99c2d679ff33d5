#pragma once

#include <functional>
#include <map>
#include <optional>

#include "core/live_content.h"
#include "match3/session/level/level_parameter.h"

namespace lark {

/// What an extension knows about one cell.
struct SlotExtension : Parameterized {
    static SlotExtension Deserialize(pugi::xml_node element);
    void Serialize(pugi::xml_node element) const;
    SlotExtension Clone() const { return *this; }

    int2 coord;
};

/// Changes the board as a whole once its cells and pieces stand: walls, other gravity, a dialogue.
class ILevelExtension : public ILiveContent {
public:
    struct LevelExtensionInfo {
        /// Nothing for an element without a type. Its other attributes are not read.
        static std::optional<LevelExtensionInfo> CteateAndDeserialize(pugi::xml_node element);
        void Serialize(pugi::xml_node element) const;
        /// With copies of both lists of parameters, and an index to be built on first use.
        LevelExtensionInfo Clone() const { return *this; }

        /// The `slot` and `level` children alone, appended.
        void ReadEntries(pugi::xml_node element);
        void WriteEntries(pugi::xml_node element) const;

        /// The first entry of the cell, by a scan of the list.
        const SlotExtension* GetSlot(int2 coord) const;

        /// The entry of the cell, through the index of cells. The index is built on first use, and keeps the first
        /// entry of each cell: the others leave the list. A missing one is made and appended when `create` is set.
        SlotExtension* Entry(int2 coord, bool create = false);
        /// The same without building the index: the first entry of the cell.
        const SlotExtension* Entry(int2 coord) const { return GetSlot(coord); }
        /// None removes the cell's entry. One of that cell replaces it, and goes to the end of the list. One of
        /// another cell is ignored.
        void SetEntry(int2 coord, std::optional<SlotExtension> entry);
        /// Whether the entry of some cell satisfies the condition. Later entries of a cell count for nothing.
        bool ContainsSlot(const std::function<bool(const SlotExtension&)>& condition) const {
            return FindSlot(condition) != nullptr;
        }
        /// The first in the list of those, or none.
        const SlotExtension* FindSlot(const std::function<bool(const SlotExtension&)>& condition) const;
        void ClearSlots();
        /// Drops the index, which is built again on next use; for whoever changed the list itself.
        void Refresh() { index_.Drop(); }

        auto begin() const { return slotParameters.begin(); }
        auto end() const { return slotParameters.end(); }

        Handle<ILevelExtension> prefab;
        LevelParameters levelParameters;
        std::vector<SlotExtension> slotParameters;

    private:
        /// Where each cell's entry stands in the list. A copy starts without one.
        class Index {
        public:
            Index() = default;
            Index(const Index&) {}
            Index& operator=(const Index&) {
                Drop();
                return *this;
            }

            void Drop() { built_.reset(); }
            /// Builds it when missing, dropping the later entries of a cell.
            const std::map<int2, size_t>& Of(std::vector<SlotExtension>& list);

        private:
            std::optional<std::map<int2, size_t>> built_;
        };

        Index index_;
    };

    /// Called once by the board's builder, after `info` is set.
    virtual void Setup(const LevelExtensionInfo& info) = 0;

    virtual void Deserialize(pugi::xml_node element, LevelExtensionInfo& into) const;
    virtual void Serialize(pugi::xml_node element) const;

    LevelExtensionInfo info;
};

}  // namespace lark
