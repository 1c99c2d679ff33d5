/*
 * Measures the sounds the game ships with, as decoded samples. Tunes must sound throughout and
 * pass from their last sample to their first without a jump. Effects must start at once, end
 * quietly, stay centred and differ from one another.
 */
#include <numeric>
#include <set>
#include <span>

#include <gtest/gtest.h>

#include "platform/resources.h"
#include "tools/assets/recording.h"

namespace lark {
namespace {

constexpr float kClipping = 0.98f;

/// The largest change from one sample to the next.
float LargestStep(std::span<const float> samples) {
    // Fewer than two samples give 0.
    float largest = 0;
    for (size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

TEST(ShippedSound, TunesAreLongAndLoopWithoutAGapOrAClick) {
    const platform::Resources resources;
    for (const std::string name : {"Menu", "Learning", "Pretty", "Level", "House", "Intro"}) {
        SCOPED_TRACE(name);
        const Recording tune(resources.Locate("sound/music/" + name + ".ogg"));
        // This also guarantees the 200 samples taken from each end below.
        ASSERT_GE(tune.Seconds(), name == "Intro" ? 15 : 45);
        EXPECT_LT(tune.peak, kClipping);
        // Quarter seconds are checked from the end backwards; a remainder of up to a quarter
        // second at the start is left out.
        for (double end = tune.Seconds(); end > 0.25; end -= 0.25) {
            EXPECT_GT(tune.PeakIn(end - 0.25, end), 0.01f) << "silent before " << end << " s";
        }
        EXPECT_GT(tune.PeakIn(0, 0.005), 0.003f) << "the last notes do not ring into the start";

        // Vorbis codes the two ends apart, so they never meet exactly.
        constexpr float kCodingError = 0.02f;
        const std::span samples(tune.samples);
        // The jump from the last sample to the first may be as large as the steps near it: if
        // those reach 0.03, a jump of 0.045 passes and one of 0.06 does not.
        const float natural = std::max(LargestStep(samples.first(200)), LargestStep(samples.last(200)));
        EXPECT_LT(std::abs(samples.front() - samples.back()), natural + kCodingError);
    }
}

TEST(ShippedSound, EffectsAreDistinctPromptAndClean) {
    const platform::Resources resources;
    const auto names = resources.List("sound/effects", ".wav");
    ASSERT_FALSE(names.empty());
    std::set<std::vector<float>> heard;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Recording effect(resources.Locate("sound/effects/" + name + ".wav"));
        // An empty recording must stop here, before its last sample is read and its sum divided by
        // its length.
        ASSERT_GT(effect.Seconds(), 0.02);
        EXPECT_LT(effect.Seconds(), 3.5);
        EXPECT_GT(effect.peak, 0.05f);
        EXPECT_LT(effect.peak, kClipping);
        // Measured against the effect's own peak, so that a quiet one is not taken for a late one:
        // a peak of 0.6 asks for 0.002.
        EXPECT_GT(effect.PeakIn(0, 0.01), effect.peak / 300) << "starts with silence";
        EXPECT_LT(std::abs(effect.samples.back()), 0.002f) << "ends with a click";
        const double offset = std::reduce(effect.samples.begin(), effect.samples.end(), 0.0) / effect.samples.size();
        EXPECT_LT(std::abs(offset), 0.02) << "is off centre, and will thump";
        EXPECT_TRUE(heard.insert(effect.samples).second) << "is a copy of another";
    }
}

}  // namespace
}  // namespace lark
