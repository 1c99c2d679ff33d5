/*
 * Converts the cells and pieces of a level between XML and plain records, and edits the pieces of
 * a cell. A cell reads its position and then each of its pieces, which in turn read their own
 * parameters. The list of pieces may hold them in any order; chip and block are found by type, and
 * Replace keeps at most one of the type it sets.
 */
#include "match3/session/level/slot_settings.h"

#include "match3/pieces/chips/chip.h"
#include "match3/pieces/content/block.h"
#include "match3/pieces/content/slot_modifier.h"
#include "match3/session/level/level_xml.h"

namespace lark {

// The tests run in this order, so a piece that is both chip and block counts as a chip.
SlotContent::Type SlotContent::GetContentType(const ISlotContent& piece) {
    if (piece.Is<IChip>()) return Type::Chip;
    if (piece.Is<IBlock>()) return Type::Block;
    return piece.Is<ISlotModifier>() ? Type::Modifier : Type::Unknown;
}

SlotContent SlotContent::Deserialize(pugi::xml_node element) {
    // The type is stored as a number, so the order of the enumerators is part of the format: Chip
    // is 0, Block 1, Modifier 2.
    SlotContent content(std::string(level_xml::Text(element, "name")), Type{level_xml::Int(element, "type")});
    content.parameters.Read(element, "p");
    content.line = level_xml::Source::LineOf(element);
    return content;
}

SlotContent SlotContent::Parse(std::string_view text) {
    pugi::xml_document document;
    // Must live until Deserialize returns, so that errors and the piece's line refer to this text.
    const level_xml::Source source(document, text);
    return Deserialize(document.document_element());
}

void SlotContent::Serialize(pugi::xml_node element) const {
    level_xml::Set(element, "name", name);
    level_xml::Set(element, "type", static_cast<int>(type));
    parameters.Write(element, "p");
}

SlotSettings SlotSettings::Deserialize(pugi::xml_node element) {
    SlotSettings slot{.position = level_xml::Coordinate(element, "position"),
                      .line = level_xml::Source::LineOf(element)};
    for (const pugi::xml_node child : element.children("c")) slot.content.push_back(SlotContent::Deserialize(child));
    return slot;
}

void SlotSettings::Serialize(pugi::xml_node element) const {
    level_xml::Set(element, "position", position.ToString());
    for (const SlotContent& entry : content) entry.Serialize(element.append_child("c"));
}

SlotSettings SlotSettings::Clone() const {
    SlotSettings copy = *this;
    for (const auto type : {SlotContent::Type::Chip, SlotContent::Type::Block}) {
        // Each Replace moves its piece to the end: block, modifier, chip becomes modifier, chip,
        // block. The argument is copied before the list is changed, so entry may point into that
        // list.
        if (const SlotContent* entry = copy.Find(type)) copy.Replace(type, *entry);
    }
    return copy;
}

const SlotContent* SlotSettings::GetSlotContent(std::string_view name) const {
    const auto found = std::ranges::find(content, name, &SlotContent::name);
    return found != content.end() ? &*found : nullptr;
}

SlotContent* SlotSettings::Find(SlotContent::Type type) {
    const auto found = std::ranges::find(content, type, &SlotContent::type);
    return found != content.end() ? &*found : nullptr;
}

// Removes every piece of the type, even when there are several. The new one is stamped with the
// type, whatever it carried before. Pointers got from Find or GetSlotContent do not survive this.
void SlotSettings::Replace(SlotContent::Type type, std::optional<SlotContent> entry) {
    std::erase_if(content, [type](const SlotContent& other) { return other.type == type; });
    if (entry) content.emplace_back(std::move(*entry)).type = type;
}

BigObjectSettings BigObjectSettings::Deserialize(pugi::xml_node element) {
    // Braces evaluate from left to right, so a bad position is reported before a missing piece.
    return {level_xml::Coordinate(element, "position"), SlotContent::Deserialize(level_xml::Child(element, "c"))};
}

void BigObjectSettings::Serialize(pugi::xml_node element) const {
    level_xml::Set(element, "position", position.ToString());
    content.Serialize(element.append_child("c"));
}

}  // namespace lark
