/*
 * Checks that the limiter tames a loud burst and leaves the quiet signal before it untouched.
 */
#include "platform/limiter.h"

#include <gtest/gtest.h>

namespace lark::platform {
namespace {

TEST(Limiter, HoldsALoudMixBelowFullScaleAndThenRecovers) {
    std::vector<float> mix(100'000, 0.5f);
    // Peaks come close to 4, four times full scale.
    for (size_t i = 100; i < 1000; ++i) mix[i] = 4 * std::sin(static_cast<float>(i) / 10);
    Limiter().Process(mix);

    EXPECT_EQ(mix.front(), 0.5f);
    EXPECT_LT(std::ranges::max(mix), 1);
    EXPECT_GT(std::ranges::min(mix), -1);
    EXPECT_NEAR(mix.back(), 0.5f, 0.01f);
}

}  // namespace
}  // namespace lark::platform
