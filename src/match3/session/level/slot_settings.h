#pragma once

#include <optional>
#include <utility>

#include "match3/session/level/level_parameter.h"

namespace lark {

class ISlotContent;

/// One piece of a level file.
struct SlotContent : Parameterized {
    enum class Type { Chip, Block, Modifier, Unknown };

    SlotContent() = default;
    SlotContent(std::string name, Type type) : name(std::move(name)), type(type) {}

    static Type GetContentType(const ISlotContent& piece);
    static SlotContent Deserialize(pugi::xml_node element);
    /// Reads the XML text of a `c` element.
    static SlotContent Parse(std::string_view text);
    void Serialize(pugi::xml_node element) const;
    /// With a copy of each parameter.
    SlotContent Clone() const { return *this; }

    std::string name;  ///< Of its template.
    Type type = Type::Unknown;
    int line = 0;  ///< Of the file, for messages.
};

/// One cell of a level file. A position without one is a hole.
struct SlotSettings {
    static SlotSettings Deserialize(pugi::xml_node element);
    void Serialize(pugi::xml_node element) const;

    /// Modifiers come first in the copy, then the chip, then the block: the order in which they are placed.
    SlotSettings Clone() const;

    SlotContent* chip() { return Find(SlotContent::Type::Chip); }
    SlotContent* block() { return Find(SlotContent::Type::Block); }
    /// What the player sees: the block, or else the chip.
    SlotContent* current() { return block() ? block() : chip(); }
    void SetChip(std::optional<SlotContent> chip) { Replace(SlotContent::Type::Chip, std::move(chip)); }
    void SetBlock(std::optional<SlotContent> block) { Replace(SlotContent::Type::Block, std::move(block)); }

    bool HasContent(std::string_view name) const { return GetSlotContent(name) != nullptr; }
    const SlotContent* GetSlotContent(std::string_view name) const;
    SlotContent* GetSlotContent(std::string_view name) {
        return const_cast<SlotContent*>(std::as_const(*this).GetSlotContent(name));
    }

    int2 position;
    std::vector<SlotContent> content;
    int line = 0;  ///< Of the file, for messages.

private:
    SlotContent* Find(SlotContent::Type type);
    void Replace(SlotContent::Type type, std::optional<SlotContent> entry);
};

/// A piece that covers several cells.
struct BigObjectSettings {
    static BigObjectSettings Deserialize(pugi::xml_node element);
    void Serialize(pugi::xml_node element) const;
    BigObjectSettings Clone() const { return {position, content.Clone()}; }

    int2 position;  ///< Of its shape's origin.
    SlotContent content;
};

}  // namespace lark
