#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "core/ranges.h"

namespace lark {

class RandomSource;

/// A repeatable random stream. A draw with a key depends on the seed and the key alone and leaves the stream where
/// it was. Levels are seeded with it, so its arithmetic must never change.
class URandom {
public:
    using Key = std::optional<std::string_view>;

    template <class T>
    struct Event {
        T info;
        float probability = 0;  ///< A weight: they need not add up to 1.
    };

    struct Case {
        std::vector<Event<std::function<void()>>> events;
    };

    /// Seeded from `Random()`.
    URandom();
    explicit URandom(int64_t seed) : URandom(seed, seed) {}
    URandom(int64_t seed, int64_t last) : last(last), seed(seed) {}

    // The stream's step: (x * a + c) rem m.
    static constexpr int64_t a = 1'664'525;
    static constexpr int64_t c = 1'013'904'223;
    static constexpr int64_t m = int64_t{1} << 32;

    /// The game's own source, which one seed sets for the whole run: new streams draw their seeds from it.
    static RandomSource& genericRandom();
    static URandom& main();
    /// Starts the same in every run.
    static URandom& staticMain();

    static int64_t GetCode(std::string_view key);
    int64_t Evaluate(int64_t current, Key key = {});
    int64_t Seed(Key key = {}) { return Evaluate(last, key); }
    URandom NewRandom(Key key = {}) { return URandom(Seed(key)); }

    /// In [0, 1]; 1 comes about once in thirty million draws.
    float Value(Key key = {});
    bool Chance(float probability, Key key = {}) { return Value(key) < probability; }
    int Sign(Key key = {}) { return Value(key) > 0.5f ? 1 : -1; }

    float Range(float min, float max, Key key = {});
    /// Both bounds are included. A `Value` of 1 gives one more than the greater, so use `Index` for a list.
    int Range(int min, int max, Key key = {});
    float Range(FloatRange range, Key key = {}) { return Range(range.min, range.max, key); }
    int Range(IntRange range, Key key = {}) { return Range(range.min, range.max, key); }
    /// Below `count`, which must not be 0.
    size_t Index(size_t count, Key key = {});

    // The choices give a default value when there is nothing to choose from.

    template <class T>
    T ValueRange(Key key, std::initializer_list<T> values) {
        return values.size() == 0 ? T{} : values.begin()[Index(values.size(), key)];
    }

    template <class T>
    T ValueByProbability(const std::vector<Event<T>>& events, Key key = {}) {
        if (events.size() == 1) return events.front().info;
        return ValueByWeight(events, &Event<T>::probability, key).info;
    }

    template <class List, class GetWeight>
    typename List::value_type ValueByWeight(const List& collection, GetWeight getWeight, Key key = {}) {
        if (collection.empty()) return {};
        float total = 0;
        for (const auto& element : collection) total += std::invoke(getWeight, element);
        float left = Range(0.f, total, key);
        for (const auto& element : collection) {
            left -= std::invoke(getWeight, element);
            if (left <= 0) return element;
        }
        return {};
    }

    void InvokeCase(const Case& choice, Key key = {});

    int64_t last;

private:
    int64_t seed;
};

}  // namespace lark
