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

    Info read{.prefab = Content::GetPrefab<ILevelExtension>(type.value())};
    read.ReadEntries(element);
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (attribute != type) read.levelParameters[attribute.name()].Text = attribute.value();
    }
    return read;
}

void Info::Serialize(pugi::xml_node element) const {
    if (!prefab) return;
    level_xml::Set(element, "type", prefab->object().name);
    WriteEntries(element);
}

void Info::ReadEntries(pugi::xml_node element) {
    for (const pugi::xml_node child : element.children("slot")) {
        SlotExtension slot = SlotExtension::Deserialize(child);
        if (!GetSlot(slot.coord)) slotParameters.push_back(std::move(slot));
    }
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

void ILevelExtension::Serialize(pugi::xml_node element) const {
    info.WriteEntries(element.append_child("info"));
}

void ILevelExtension::Deserialize(pugi::xml_node element, LevelExtensionInfo& into) const {
    into.ReadEntries(element.child("info"));
}

}  // namespace lark
