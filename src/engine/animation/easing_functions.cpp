/*
 * Computes easing curves, which turn the share of time passed into the share of the way covered,
 * and finds them by name for the clip reader. Each curve starts at 0 and ends at 1, though the
 * elastic and back curves leave that range on the way. Most of them do not clamp their input, so
 * callers should pass values from 0 to 1.
 */
#include "engine/animation/easing_functions.h"

#include <cctype>
#include <map>
#include <string>

#include "engine/math/vector.h"

namespace lark {
namespace {

constexpr float kTurn = 2 * kPi;

}  // namespace

// Takes both short and full names: "easeOutQuad" loses its prefix and has its first letter lowered
// to become "outQuad". An unknown or empty name gives null.
Easing EasingFunctions::Find(std::string_view name) {
    static const std::map<std::string_view, Easing> kByShortName{
        {"linear", linear},
        {"inQuad", easeInQuad},
        {"outQuad", easeOutQuad},
        {"inOutQuad", easeInOutQuad},
        {"inCubic", easeInCubic},
        {"outCubic", easeOutCubic},
        {"inOutCubic", easeInOutCubic},
        {"inQuart", easeInQuart},
        {"outQuart", easeOutQuart},
        {"inOutQuart", easeInOutQuart},
        {"inQuint", easeInQuint},
        {"outQuint", easeOutQuint},
        {"inOutQuint", easeInOutQuint},
        {"inElastic", easeInElastic},
        {"outElastic", easeOutElastic},
        {"inOutElastic", easeInOutElastic},
        {"inOutSine", easeInOutSine},
        {"inBack", easeInBack},
        {"outBack", easeOutBack},
        {"step", step},
    };
    std::string shortName(name.starts_with("ease") ? name.substr(4) : name);
    // The cast matters because std::tolower is undefined for negative char values other than EOF.
    if (!shortName.empty()) shortName[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(shortName[0])));
    const auto found = kByShortName.find(shortName);
    return found == kByShortName.end() ? nullptr : found->second;
}

float EasingFunctions::linear(float t) {
    return t;
}

float EasingFunctions::easeInQuad(float t) {
    return t * t;
}

float EasingFunctions::easeOutQuad(float t) {
    return (2 - t) * t;
}

float EasingFunctions::easeInOutQuad(float t) {
    // The halves meet at 0.5, where both formulas give 0.5.
    return t < 0.5f ? 2 * t * t : (4 - 2 * t) * t - 1;
}

float EasingFunctions::easeInCubic(float t) {
    return t * t * t;
}

float EasingFunctions::easeOutCubic(float t) {
    // An odd power keeps the sign of t - 1, so the cube runs from -1 to 0 and adding 1 lifts it to
    // 0 to 1.
    return easeInCubic(t - 1) + 1;
}

float EasingFunctions::easeInOutCubic(float t) {
    // The second half equals 4(t - 1)³ + 1; at 0.75 that is 0.9375.
    return t < 0.5f ? 4 * easeInCubic(t) : (2 * t - 2) * (t - 1) * (2 * t - 2) + 1;
}

float EasingFunctions::easeInQuart(float t) {
    return t * t * t * t;
}

float EasingFunctions::easeOutQuart(float t) {
    // An even power loses the sign of t - 1, so it is subtracted from 1 here, where the cubic and
    // quintic forms add.
    return 1 - easeInQuart(t - 1);
}

float EasingFunctions::easeInOutQuart(float t) {
    // The factor 8 makes the halves meet, as 8 · 0.5⁴ is 0.5; the quintic form needs 16 for the
    // same reason.
    return t < 0.5f ? 8 * easeInQuart(t) : 1 - 8 * easeInQuart(t - 1);
}

float EasingFunctions::easeInQuint(float t) {
    return t * t * t * t * t;
}

float EasingFunctions::easeOutQuint(float t) {
    return 1 + easeInQuint(t - 1);
}

float EasingFunctions::easeInOutQuint(float t) {
    return t < 0.5f ? 16 * easeInQuint(t) : 1 + 16 * easeInQuint(t - 1);
}

/// The mirror of `easeOutElastic`: it swings ever wider about 0 and ends at 1 without a jump.
float EasingFunctions::easeInElastic(float t) {
    if (t == 0 || t == 1) return t;
    return 1 - easeOutElastic(1 - t);
}

float EasingFunctions::easeOutElastic(float t) {
    // The formula alone would end at about 0.999, since the decaying swing still has 1/1024 left
    // at t = 1.
    if (t == 0 || t == 1) return t;
    return std::exp2(-10 * t) * std::sin(2 * (t - 0.125f) * kTurn) + 1;
}

float EasingFunctions::easeInOutElastic(float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    // Maps t to -1 to 1, so the swing grows up to the middle and fades after it. At u = 0 both
    // branches come to 0.5.
    const float u = 2 * t - 1;
    if (u < 0) return 0.5f * std::exp2(10 * u) * std::sin((u + 0.225f) * kTurn / 0.9f);
    return 0.5f * std::exp2(-10 * u) * std::sin((u - 0.225f) * kTurn / 0.9f) + 1;
}

float EasingFunctions::easeInOutSine(float t) {
    return (1 - std::cos(kPi * t)) / 2;
}

float EasingFunctions::easeInBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    // The overshoot term is negative before the end and vanishes at t = 1, so the curve first dips
    // below 0: at 0.5 it is about -0.088.
    return t * t * (t + kOvershoot * (t - 1));
}

float EasingFunctions::easeOutBack(float t) {
    return 1 - easeInBack(1 - t);
}

float EasingFunctions::step(float t) {
    // Holds the earlier key's numbers until the next key's time is reached.
    return t < 1 ? 0 : 1;
}

}  // namespace lark
