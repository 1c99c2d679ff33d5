#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/ranges.h>

#include "core/u_random.h"
#include "platform/random.h"

namespace lark::Utils {
namespace detail {

template <class List>
using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<const List&>()))>;

inline size_t DrawIndex(size_t count, URandom* stream, URandom::Key key = {}) {
    return stream ? stream->Index(count, key) : static_cast<size_t>(Random().Range(0, static_cast<int>(count)));
}

template <class List>
ElementOf<List> Pick(const List& list, URandom* stream, URandom::Key key) {
    if (std::empty(list)) return {};
    return *std::next(std::begin(list), static_cast<ptrdiff_t>(DrawIndex(std::size(list), stream, key)));
}

}  // namespace detail

/// The elements' texts with `separator` between them; "" for none.
template <class List>
std::string Join(const List& list, std::string_view separator) {
    return fmt::to_string(fmt::join(list, separator));
}

/// Missing, or holding nothing: a null pointer, an empty text or an empty list.
template <class List>
bool IsNullOrEmpty(const List* list) {
    return !list || std::empty(*list);
}

template <class List>
bool IsNullOrEmpty(const List& list) {
    return std::empty(list);
}

inline bool IsNullOrEmpty(const char* text) {
    return !text || !*text;
}

template <class List, class Test>
bool Contains(const List& list, Test test) {
    return std::ranges::any_of(list, test);
}

template <class List, class Test>
int Count(const List& list, Test test) {
    return static_cast<int>(std::ranges::count_if(list, test));
}

/// In order.
template <class List, class Action>
void ForEach(List&& list, Action action) {
    for (auto&& element : list) action(element);
}

template <class List>
std::vector<detail::ElementOf<List>> ToList(const List& list) {
    return {std::begin(list), std::end(list)};
}

/// A default value for a key that is absent.
template <class Map, class Key>
typename Map::mapped_type Get(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

/// Replaces or adds.
template <class Map, class Key, class Value>
void Set(Map& map, const Key& key, Value&& value) {
    map.insert_or_assign(key, std::forward<Value>(value));
}

/// The value, stored first as a default value when the key is absent.
template <class Map, class Key>
typename Map::mapped_type& GetAndAdd(Map& map, const Key& key) {
    return map.try_emplace(key).first->second;
}

/// A new map of the entries that fail the test; `map` stays as it was.
template <class Map, class Test>
Map RemoveAll(const Map& map, Test test) {
    Map kept;
    for (const auto& entry : map) {
        if (!test(entry)) kept.insert(entry);
    }
    return kept;
}

/// The first of equal maxima; a default value for an empty list.
template <class List, class Selector>
detail::ElementOf<List> GetMax(const List& list, Selector selector) {
    const auto best = std::ranges::max_element(list, {}, selector);
    return best == std::end(list) ? detail::ElementOf<List>{} : *best;
}

/// A default value for an empty list. Without a stream, it draws from `Random()`.
template <class List>
detail::ElementOf<List> GetRandom(const List& list, URandom* stream = nullptr) {
    return detail::Pick(list, stream, {});
}

/// The same for the same seed and key, and the stream is left where it was.
template <class List>
detail::ElementOf<List> GetRandom(const List& list, URandom& stream, std::string_view key) {
    return detail::Pick(list, &stream, key);
}

/// A shuffled copy in which no element has kept its place.
template <class List>
std::vector<detail::ElementOf<List>> Unsort(const List& list, URandom* stream = nullptr) {
    std::vector<detail::ElementOf<List>> result(std::begin(list), std::end(list));
    for (size_t i = result.size(); i-- > 1;) std::swap(result[i], result[detail::DrawIndex(i, stream)]);
    return result;
}

}  // namespace lark::Utils
