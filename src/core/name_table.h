#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lark {

/// A handful of values filed by name, as a component files the entries of one of its lists: each name once, the first
/// entry of a name kept. The entries share one block, so filing them costs one allocation rather than one a name,
/// which counts for the pieces that the board makes and destroys by the hundred.
template <class Value>
class NameTable {
public:
    using Entry = std::pair<std::string, Value>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    void reserve(size_t count) { entries_.reserve(count); }
    void clear() { entries_.clear(); }

    /// Files `value` under `name` unless the name is filed already. Answers the name's entry, and whether it is new.
    std::pair<const_iterator, bool> emplace(std::string_view name, Value value) {
        if (const auto found = find(name); found != end()) return {found, false};
        entries_.emplace_back(std::string(name), std::move(value));
        return {std::prev(entries_.cend()), true};
    }

    const_iterator find(std::string_view name) const { return std::ranges::find(entries_, name, &Entry::first); }
    const_iterator end() const { return entries_.cend(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace lark
