#include <gtest/gtest.h>

#include "engine/animation/easing_functions.h"

namespace lark {
namespace {

// Every curve but `step` starts and ends where it is at rest, so nothing jumps in the first or the last frame.
TEST(Easing, EveryCurveLeavesZeroAndReachesOneWithoutAJump) {
    for (const std::string_view name : {"linear", "inQuad", "outQuad", "inOutQuad", "inCubic", "outCubic", "inOutCubic",
                                        "inQuart", "outQuart", "inOutQuart", "inQuint", "outQuint", "inOutQuint",
                                        "inElastic", "outElastic", "inOutElastic", "inOutSine", "inBack", "outBack"}) {
        SCOPED_TRACE(name);
        const Easing curve = EasingFunctions::Find(name);
        ASSERT_NE(curve, nullptr);
        EXPECT_NEAR(curve(0), 0, 1e-6f);
        EXPECT_NEAR(curve(1), 1, 1e-6f);
        EXPECT_NEAR(curve(0.001f), 0, 0.01f);
        EXPECT_NEAR(curve(0.999f), 1, 0.01f);
    }
}

TEST(Easing, TheElasticStartIsTheMirrorOfTheElasticEnd) {
    EXPECT_NEAR(EasingFunctions::easeInElastic(0.99f), 0.926f, 0.001f);
    for (const float t : {0.1f, 0.3f, 0.55f, 0.8f, 0.95f}) {
        EXPECT_NEAR(EasingFunctions::easeInElastic(t), 1 - EasingFunctions::easeOutElastic(1 - t), 1e-6f) << t;
    }
    // It swings below 0 before it sets off, as the end swings beyond 1.
    EXPECT_LT(EasingFunctions::easeInElastic(0.8f), 0);
}

}  // namespace
}  // namespace lark
