#pragma once

#include <string_view>

namespace lark {

/// Takes a time in [0, 1] to a progress that is 0 at the start and 1 at the end.
using Easing = float (*)(float);

struct EasingFunctions {
    /// By a function's name, with or without its "ease": "easeOutQuad", "outQuad". Null when there is none.
    static Easing Find(std::string_view name);

    static float linear(float t);
    static float easeInQuad(float t);
    static float easeOutQuad(float t);
    static float easeInOutQuad(float t);
    static float easeInCubic(float t);
    static float easeOutCubic(float t);
    static float easeInOutCubic(float t);
    static float easeInQuart(float t);
    static float easeOutQuart(float t);
    static float easeInOutQuart(float t);
    static float easeInQuint(float t);
    static float easeOutQuint(float t);
    static float easeInOutQuint(float t);
    static float easeInElastic(float t);
    static float easeOutElastic(float t);
    static float easeInOutElastic(float t);
    static float easeInOutSine(float t);
    /// Backs up by a tenth before it sets off.
    static float easeInBack(float t);
    /// Overshoots by a tenth.
    static float easeOutBack(float t);
    /// Stays at 0 until the end.
    static float step(float t);
};

}  // namespace lark
