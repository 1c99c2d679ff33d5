#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/item_color.h"
#include "core/int2.h"

namespace pugi {
class xml_node;
}

namespace lark {

/// A named value of a level file. Whoever reads it takes the one of its typed slots that it needs.
struct LevelParameter {
    LevelParameter() = default;
    /// Only the name: every value reads as empty.
    explicit LevelParameter(std::string name) : name(std::move(name)) {}

    /// Throws `LevelError`, as do the readers of all level data.
    static LevelParameter Deserialize(pugi::xml_node element);
    void Serialize(pugi::xml_node element) const;
    LevelParameter Clone() const { return *this; }

    /// Throws `LevelError`, with its line and name, when the value is no whole number that fits.
    int Int() const;
    void SetInt(int value) {
        Float = static_cast<float>(value);
        written.clear();
    }
    bool Bool() const { return Float == 1; }
    void SetBool(bool value) { Float = value ? 1 : 0; }

    std::string name;
    float Float = 0;
    lark::ItemColor ItemColor = lark::ItemColor::Unknown;
    int2 Coordinate;
    std::string Text;
    int line = 0;         ///< Of the file, for messages.
    std::string written;  ///< The value as the file gives it, for messages: a float rounds large numbers.
};

/// Parameters in the order of the file.
class LevelParameters {
public:
    /// Appends one for each child of that name, or for every child when `childName` is null.
    void Read(pugi::xml_node element, const char* childName);
    void Write(pugi::xml_node element, const char* childName) const;

    /// Adds a missing one.
    LevelParameter& operator[](std::string_view name);
    /// A missing one reads as the defaults.
    const LevelParameter& operator[](std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }
    size_t size() const { return list_.size(); }

private:
    const LevelParameter* Find(std::string_view name) const;

    std::vector<LevelParameter> list_;
};

/// A record of a level file that is indexed by the names of its parameters.
struct Parameterized {
    LevelParameter& operator[](std::string_view name) { return parameters[name]; }
    const LevelParameter& operator[](std::string_view name) const { return parameters[name]; }
    bool HasParameter(std::string_view name) const { return parameters.Has(name); }

    LevelParameters parameters;
};

}  // namespace lark
