/*
 * Gives the actions one overloaded Read and one Write for their attributes, chosen by the type of
 * the field. A Read that finds its attribute replaces the field, so defaults have to be set before
 * reading. Text, numbers and flags go through level_xml, cells through their own text form, and
 * prefabs by name.
 */
#pragma once

#include "core/content.h"
#include "engine/scene/value_text.h"
#include "house/dialogue/cells.h"
#include "match3/session/level/level_xml.h"
#include "platform/log.h"

/// The attributes of a dialogue's actions. Reading leaves the value alone when its attribute is missing.
namespace lark::dialogue::action_xml {

inline void Read(pugi::xml_node element, const char* name, std::string& text) {
    if (element.attribute(name)) text = level_xml::Text(element, name);
}

// Just the text "1" means true; "true" or "0" reads as false.
inline void Read(pugi::xml_node element, const char* name, bool& flag) {
    if (element.attribute(name)) flag = level_xml::Text(element, name) == "1";
}

inline void Read(pugi::xml_node element, const char* name, std::vector<int2>& cells) {
    if (element.attribute(name)) cells = ParseCells(level_xml::Text(element, name));
}

// Enums are stored by number, so renumbering the enumerators changes the meaning of saved
// dialogues. The cast does not check that an enumerator has the number.
template <class Enum>
    requires std::is_enum_v<Enum>
void Read(pugi::xml_node element, const char* name, Enum& value) {
    if (!element.attribute(name)) return;
    value = static_cast<Enum>(level_xml::Int(element, name));
}

template <class T>
void Read(pugi::xml_node element, const char* name, Handle<T>& prefab) {
    if (!element.attribute(name)) return;
    prefab = Content::GetPrefab<T>(level_xml::Text(element, name));
}

inline void Write(pugi::xml_node element, const char* name, const std::string& text) {
    level_xml::Set(element, name, text);
}

// An empty list writes no attribute, so reading it back leaves the field's default in place.
inline void Write(pugi::xml_node element, const char* name, const std::vector<int2>& cells) {
    if (!cells.empty()) level_xml::Set(element, name, CellsToText(cells));
}

// A bool becomes 1 or 0, which is the form that its Read expects.
template <class Number>
    requires std::is_enum_v<Number> || std::same_as<Number, bool>
void Write(pugi::xml_node element, const char* name, Number value) {
    level_xml::Set(element, name, static_cast<int>(value));
}

// Stores the name of the prefab's object, which is the key that Read passes to Content. An empty
// handle writes nothing.
template <class T>
void Write(pugi::xml_node element, const char* name, Handle<T> prefab) {
    if (prefab) level_xml::Set(element, name, prefab->object().name);
}

}  // namespace lark::dialogue::action_xml
