#pragma once

#include <numeric>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/collections.h"
#include "engine/scene/markup.h"
#include "engine/scene/value_text.h"
#include "platform/random.h"

namespace lark::CUtils {

/// An index, each as likely as its weight. When all weights are 0, the last.
inline int ChooseRandomWithProbs(std::span<const float> weights) {
    float left = Random().Value() * std::accumulate(weights.begin(), weights.end(), 0.f);
    int index = 0;
    for (; index + 1 < std::ssize(weights) && left >= weights[index]; ++index) left -= weights[index];
    return index;
}

/// Each as likely as the others; for what is only seen or heard. A default value for an empty list.
template <class List>
auto GetRandom(const List& list) -> std::remove_cvref_t<decltype(list[0])> {
    if (std::empty(list)) return {};
    return list[static_cast<size_t>(CosmeticRandom().Range(0, static_cast<int>(std::size(list))))];
}

/// Swaps each place in turn with one drawn from the whole list, so that an order may come up more often than
/// another: for looks, never for play.
template <class List>
void Shuffle(List& list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count; ++i) std::swap(list[i], list[CosmeticRandom().Range(0, count)]);
}

template <class T>
void Swap(T& a, T& b) {
    std::swap(a, b);
}

template <class T>
std::vector<T> ToList(T item) {
    return {std::move(item)};
}

/// The runs of neighbouring elements that pass the test.
template <class T, class Test>
std::vector<std::vector<T>> GetArrList(const std::vector<T>& list, Test take) {
    std::vector<std::vector<T>> runs;
    bool inRun = false;
    for (const T& element : list) {
        const bool wasInRun = std::exchange(inRun, take(element));
        if (inRun) (wasInRun ? runs.back() : runs.emplace_back()).push_back(element);
    }
    return runs;
}

/// The runs between the elements that pass the test.
template <class T, class Test>
std::vector<std::vector<T>> Split(const std::vector<T>& list, Test isSeparator) {
    return GetArrList(list, std::not_fn(isSeparator));
}

/// Empty parts are dropped. Nothing when a part is no `T`.
template <TextValue T>
std::optional<std::vector<T>> BuildListFromString(std::string_view text, char separator = '|') {
    std::vector<T> list;
    for (const std::string_view part : SplitList(text, separator)) {
        if (!ParseValue(part, list.emplace_back())) return std::nullopt;
    }
    return list;
}

template <class List>
std::string BuildStringFromCollection(const List& list, char separator = '|') {
    return Utils::Join(list, std::string_view(&separator, 1));
}

/// Whichever way the lines end.
inline std::vector<std::string> SeparateLines(std::string_view text) {
    std::vector<std::string> lines(1);
    char previous = 0;
    for (const char letter : text) {
        if (letter != '\r' && letter != '\n') {
            lines.back() += letter;
        } else if (letter == '\r' || previous != '\r') {
            lines.emplace_back();
        }
        previous = letter;
    }
    return lines;
}

}  // namespace lark::CUtils
