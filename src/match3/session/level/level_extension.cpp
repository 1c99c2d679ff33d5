/*
 * Keeps an extension's parameters per cell in a list, with their XML form. The list as read may
 * name a cell twice, and the first entry counts: const lookups scan for it, while Entry and
 * SetEntry go through an index, built on demand, that removes the later ones. Whatever adds or
 * removes entries must drop the index, since it stores positions.
 */
#include "match3/session/level/level_extension.h"

#include "core/content.h"
#include "match3/session/level/level_xml.h"

namespace lark {

using Info = ILevelExtension::LevelExtensionInfo;

SlotExtension SlotExtension::Deserialize(pugi::xml_node element) {
    SlotExtension slot;
    slot.coord = level_xml::Coordinate(element, "coord");
    slot.parameters.Read(element, "param");
    return slot;
}

void SlotExtension::Serialize(pugi::xml_node element) const {
    level_xml::Set(element, "coord", coord.ToString());
    parameters.Write(element, "param");
}

std::optional<Info> Info::CteateAndDeserialize(pugi::xml_node element) {
    const pugi::xml_attribute type = element.attribute("type");
    if (!type) return std::nullopt;

    Info read;
    read.prefab = Content::GetPrefab<ILevelExtension>(type.value());
    read.ReadEntries(element);
    return read;
}

// Without a template the element stays bare, and CteateAndDeserialize skips it on the next read.
void Info::Serialize(pugi::xml_node element) const {
    if (!prefab) return;
    level_xml::Set(element, "type", prefab->object().name);
    WriteEntries(element);
}

void Info::ReadEntries(pugi::xml_node element) {
    for (const pugi::xml_node child : element.children("slot"))
        slotParameters.push_back(SlotExtension::Deserialize(child));
    index_.Drop();
    levelParameters.Read(element, "level");
}

void Info::WriteEntries(pugi::xml_node element) const {
    for (const SlotExtension& slot : slotParameters) slot.Serialize(element.append_child("slot"));
    levelParameters.Write(element, "level");
}

const SlotExtension* Info::GetSlot(int2 coord) const {
    const auto found = std::ranges::find(slotParameters, coord, &SlotExtension::coord);
    return found != slotParameters.end() ? &*found : nullptr;
}

SlotExtension* Info::Entry(int2 coord, bool create) {
    const std::map<int2, size_t>& index = index_.Of(slotParameters);
    if (const auto found = index.find(coord); found != index.end()) return &slotParameters[found->second];
    if (!create) return nullptr;
    SlotExtension made;
    made.coord = coord;
    SetEntry(coord, std::move(made));
    // SetEntry appends, so the new entry is last. The pointer holds only until the list next
    // changes.
    return &slotParameters.back();
}

// Replaces, adds or, given nullopt, removes the cell's entry; a replaced one moves to the end. An
// entry for another cell is ignored.
void Info::SetEntry(int2 coord, std::optional<SlotExtension> entry) {
    if (entry && entry->coord != coord) return;
    const std::map<int2, size_t>& index = index_.Of(slotParameters);
    if (const auto found = index.find(coord); found != index.end()) {
        slotParameters.erase(slotParameters.begin() + static_cast<ptrdiff_t>(found->second));
    }
    if (entry) slotParameters.push_back(std::move(*entry));
    index_.Drop();
}

const SlotExtension* Info::FindSlot(const std::function<bool(const SlotExtension&)>& condition) const {
    for (const SlotExtension& entry : slotParameters) {
        // Passes over a repeated entry that GetSlot would never return.
        if (GetSlot(entry.coord) == &entry && condition(entry)) return &entry;
    }
    return nullptr;
}

void Info::ClearSlots() {
    slotParameters.clear();
    index_.Drop();
}

const std::map<int2, size_t>& Info::Index::Of(std::vector<SlotExtension>& list) {
    if (built_) return *built_;
    std::map<int2, size_t>& index = built_.emplace();
    // The index size equals the number of entries kept so far, hence the entry's final position:
    // cells A, B, A, C give A 0, B 1, C 2, and the second A is erased.
    std::erase_if(list, [&](const SlotExtension& entry) { return !index.emplace(entry.coord, index.size()).second; });
    return index;
}

void ILevelExtension::Serialize(pugi::xml_node element) const {
    info.WriteEntries(element.append_child("info"));
}

void ILevelExtension::Deserialize(pugi::xml_node element, LevelExtensionInfo& into) const {
    into.ReadEntries(element.child("info"));
}

}  // namespace lark
