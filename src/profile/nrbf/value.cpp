/*
 * Looks up parts of a parsed tree by class and member name; a mismatch throws Error, except that
 * Find answers a missing member with null.
 */
#include "profile/nrbf/value.h"

#include <algorithm>

#include <fmt/core.h>

namespace lark::nrbf {

const Value& Value::OfClass(std::string_view name) const {
    if (As<Object>().layout->type.name != name) throw Error(fmt::format("An object is not a {}", name));
    return *this;
}

const Value* Value::Find(std::string_view member) const {
    const auto& [layout, values] = As<Object>();
    const auto found = std::ranges::find(layout->members, member, &Member::name);
    // The values run parallel to the layout's members, so the position of the name is also the
    // index of its value.
    return found == layout->members.end() ? nullptr : &values[found - layout->members.begin()];
}

const Value& Value::operator[](std::string_view member) const {
    const Value* value = Find(member);
    if (!value) throw Error(fmt::format("An object has no member {}", member));
    return *value;
}

}  // namespace lark::nrbf
