#pragma once

#include <cstdint>

namespace lark {

/// SplitMix64: the same seed gives the same values with every compiler and standard library.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : state_(seed) {}

    uint64_t Next() {
        uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    /// In [0, 1).
    float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }
    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// In [min, end); `min` when that is empty.
    int Range(int min, int end) {
        if (end <= min) return min;
        const auto count = static_cast<uint64_t>(int64_t{end} - min);
        return static_cast<int>(min + static_cast<int64_t>(Next() % count));
    }

    /// An element of a vector or array that is not empty.
    template <class List>
    auto Pick(const List& list) {
        return list[static_cast<size_t>(Range(0, static_cast<int>(list.size())))];
    }

private:
    uint64_t state_;
};

/// The source of every choice that can change how a game goes.
inline RandomSource& Random() {
    static RandomSource source;
    return source;
}

/// The source of choices that are only seen or heard, so that retouching an effect changes no recorded game.
inline RandomSource& CosmeticRandom() {
    static RandomSource source;
    return source;
}

inline void SeedRandom(uint64_t seed) {
    Random() = RandomSource(seed);
    CosmeticRandom() = RandomSource(~seed);
}

}  // namespace lark
