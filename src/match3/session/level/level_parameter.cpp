/*
 * Reads the named values of a level file, keeps them in file order and writes them back. Read
 * appends a parameter for each wanted child, and a lookup by name scans the list, so the first of
 * two equal names is the one found. A number is held as a float; Int rounds it on demand and uses
 * the line and text kept from reading for its error.
 */
#include "match3/session/level/level_parameter.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "match3/session/level/level_design.h"
#include "match3/session/level/level_xml.h"

namespace lark {

LevelParameter LevelParameter::Deserialize(pugi::xml_node element) {
    LevelParameter parameter(element.attribute("name").value());
    parameter.Text = element.text().get();
    parameter.line = level_xml::Source::LineOf(element);
    // Without a value the number stays 0 and written stays empty.
    if (element.attribute("value")) {
        parameter.Float = level_xml::Float(element, "value");
        parameter.written = element.attribute("value").value();
    }
    if (element.attribute("coord")) parameter.Coordinate = level_xml::Coordinate(element, "coord");
    if (element.attribute("color")) parameter.ItemColor = lark::ItemColor{level_xml::Int(element, "color")};
    return parameter;
}

void LevelParameter::Serialize(pugi::xml_node element) const {
    if (!name.empty()) level_xml::Set(element, "name", name);
    level_xml::Set(element, "value", fmt::format("{}", Float));
    if (Coordinate != int2{}) level_xml::Set(element, "coord", Coordinate.ToString());
    level_xml::Set(element, "color", static_cast<int>(ItemColor));
    if (Text.empty()) return;
    // A text that holds markup, such as a dialogue's actions, stays readable as it is.
    const bool isMarkup = Text.find('<') != std::string::npos && Text.find("]]>") == std::string::npos;
    // CDATA cannot hold its own end mark, so a text with that mark goes out as plain text, which
    // pugixml escapes.
    element.append_child(isMarkup ? pugi::node_cdata : pugi::node_pcdata).set_value(Text.c_str());
}

int LevelParameter::Int() const {
    // Beyond the range of an int a cast would wrap.
    constexpr float kBound = 2147483648.f;
    const std::string value = written.empty() ? fmt::format("{}", Float) : written;
    // The lower bound fits an int and the upper one does not, hence the two different comparisons.
    // Infinities and NaN stop here too.
    if (!std::isfinite(Float) || Float < -kBound || Float >= kBound) {
        throw LevelError(fmt::format("{} is out of range: {}", name, value), line);
    }
    // So 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(Float));  // Halves go to the even neighbour.
}

void LevelParameters::Read(pugi::xml_node element, const char* childName) {
    // A null childName takes elements alone: comments and text between them are passed over.
    for (const pugi::xml_node child : element.children()) {
        const bool wanted =
            childName ? std::string_view(childName) == child.name() : child.type() == pugi::node_element;
        if (wanted) list_.push_back(LevelParameter::Deserialize(child));
    }
}

void LevelParameters::Write(pugi::xml_node element, const char* childName) const {
    for (const LevelParameter& parameter : list_) parameter.Serialize(element.append_child(childName));
}

LevelParameter& LevelParameters::operator[](std::string_view name) {
    const auto found = std::ranges::find(list_, name, &LevelParameter::name);
    // Adding may move the whole list, so references and pointers to its parameters must not be
    // kept across it.
    return found != list_.end() ? *found : list_.emplace_back(std::string(name));
}

const LevelParameter& LevelParameters::operator[](std::string_view name) const {
    static const LevelParameter kMissing;
    const LevelParameter* found = Find(name);
    return found ? *found : kMissing;
}

const LevelParameter* LevelParameters::Find(std::string_view name) const {
    const auto found = std::ranges::find(list_, name, &LevelParameter::name);
    return found != list_.end() ? &*found : nullptr;
}

}  // namespace lark
