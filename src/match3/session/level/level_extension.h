#pragma once

#include <optional>

#include "core/live_content.h"
#include "match3/session/level/level_parameter.h"

namespace lark {

/// What an extension knows about one cell.
struct SlotExtension : Parameterized {
    static SlotExtension Deserialize(pugi::xml_node element);
    void Serialize(pugi::xml_node element) const;

    int2 coord;
};

/// Changes the board as a whole once its cells and pieces stand: walls, other gravity, a dialogue.
class ILevelExtension : public ILiveContent {
public:
    struct LevelExtensionInfo {
        /// Nothing for an element without a type. Any other attribute is short for a level parameter with a text.
        static std::optional<LevelExtensionInfo> CteateAndDeserialize(pugi::xml_node element);
        void Serialize(pugi::xml_node element) const;

        /// The `slot` and `level` children alone. Of several entries for one cell the first is kept.
        void ReadEntries(pugi::xml_node element);
        void WriteEntries(pugi::xml_node element) const;

        const SlotExtension* GetSlot(int2 coord) const;

        Handle<ILevelExtension> prefab;
        LevelParameters levelParameters;
        std::vector<SlotExtension> slotParameters;
    };

    /// Called once by the board's builder, after `info` is set.
    virtual void Setup(const LevelExtensionInfo& info) = 0;

    virtual void Serialize(pugi::xml_node element) const;
    virtual void Deserialize(pugi::xml_node element, LevelExtensionInfo& into) const;

    LevelExtensionInfo info;
};

}  // namespace lark
