#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/markup.h"
#include "engine/scene/value_text.h"

namespace lark {

/// Reads "key=value", the way scene files write an entry of a short table.
template <class Key, class Value>
bool ParsePair(std::string_view text, Key& key, Value& value) {
    const size_t equals = text.find('=');
    return equals != std::string_view::npos && ParseValue(Trim(text.substr(0, equals)), key) &&
           ParseValue(Trim(text.substr(equals + 1)), value);
}

/// The first entry whose `name` is this, or null.
template <class List>
auto* FindNamed(List& entries, std::string_view name) {
    const auto found = std::ranges::find_if(entries, [name](const auto& entry) { return entry.name == name; });
    return found == std::ranges::end(entries) ? nullptr : &*found;
}

}  // namespace lark
