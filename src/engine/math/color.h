/*
 * Plain colour values whose operators work channel by channel, alpha included, and never clamp, so
 * a sum or difference may leave [0, 1].
 */
#pragma once

#include <cstdint>

namespace lark {

/// Channels in [0, 1], with straight (not premultiplied) alpha.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // White under the zero alpha, so halfway from here to `White()` is {1, 1, 1, 0.5}: only the
    // alpha moves.
    static constexpr Color Clear() { return {1, 1, 1, 0}; }

    /// From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // For 0xFF8000 the shift by 8 leaves 0xFF80 and the mask 0x80, so green is 128 / 255,
        // about 0.5.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(const Color& c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

}  // namespace lark
