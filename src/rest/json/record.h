#pragma once

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "engine/scene/markup.h"
#include "engine/scene/value_text.h"
#include "rest/json/json_tree.h"

/// Makes a struct a record: these fields are read from, and written as, the JSON members of the same names.
#define LARK_JSON_MEMBERS(...)                                     \
    static constexpr std::string_view kMemberNames = #__VA_ARGS__; \
    auto Members() {                                               \
        return std::tie(__VA_ARGS__);                              \
    }                                                              \
    auto Members() const {                                         \
        return std::tie(__VA_ARGS__);                              \
    }

namespace lark::Pelmo {

template <class T>
concept Record = requires { T::kMemberNames; };

template <Record T, class Visit>
void ForEachMember(T& record, const Visit& visit) {
    static const std::vector<std::string_view> kNames = SplitList(T::kMemberNames, ',');
    auto name = kNames.begin();
    std::apply([&](auto&... fields) { (visit(*name++, fields), ...); }, record.Members());
}

/// Reads a text, a record, or a list of either. What is missing keeps its default, and members that the record lacks
/// are dropped. Throws `JsonError` for another shape.
template <class T>
T Read(const JsonTree& tree, T value = {}) {
    using Kind = JsonTree::Kind;
    if (tree.kind == Kind::Null) return value;

    if constexpr (std::same_as<T, std::string>) {
        if (tree.kind != Kind::Scalar) throw JsonError("a text was expected");
        value = tree.text;
    } else if constexpr (Record<T>) {
        if (tree.kind != Kind::Object) throw JsonError("an object was expected");
        ForEachMember(value, [&](std::string_view name, auto& field) { field = Read(tree[name], field); });
    } else {
        if (tree.kind != Kind::Array) throw JsonError("a list was expected");
        for (const JsonTree& element : tree.children) value.push_back(Read<typename T::value_type>(element));
    }
    return value;
}

/// Replaces `target` whole, unless the tree is missing or cannot be read.
template <class T>
void ReadIfPresent(const JsonTree& tree, T& target) {
    if (tree.kind != JsonTree::Kind::Null) target = Read<T>(tree);
}

template <class T>
JsonTree ToTree(const T& value) {
    JsonTree tree;
    if constexpr (std::same_as<T, std::string>) {
        tree = JsonTree::Of(value);
    } else if constexpr (Record<T>) {
        tree.kind = JsonTree::Kind::Object;
        ForEachMember(value, [&](std::string_view name, const auto& field) { tree.Add(name, ToTree(field)); });
    } else {
        tree.kind = JsonTree::Kind::Array;
        for (const auto& element : value) tree.children.push_back(ToTree(element));
    }
    return tree;
}

/// A whole number that fits 32 bits, with blanks around it and a sign allowed ("+12", " 12", "12 "); 0 for any other
/// text.
inline int ToInt(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(kBlanks) + 1));
    // One sign at most: "+-1" is no number.
    if (text.starts_with('+') && !text.substr(1).starts_with('-')) text.remove_prefix(1);
    std::int32_t number = 0;
    return ParseValue(text, number) ? number : 0;
}

}  // namespace lark::Pelmo
