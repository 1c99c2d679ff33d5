/*
 * Decodes a sound file through a pipe from sox and keeps its samples in memory, for tests that
 * measure length and loudness.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

namespace lark {

/// The left channel of a sound file, decoded by sox.
class Recording {
public:
    // Neither the rate nor the two channels are asked of sox, so the file itself must have them
    // for the times to be right.
    static constexpr int kRate = 44100;

    explicit Recording(const std::filesystem::path& file) {
        FILE* pipe = popen(("sox '" + file.string() + "' -t f32 -").c_str(), "r");
        if (pipe == nullptr) {
            // The test goes on with no samples and a length of 0, so callers check the length
            // before they use the samples.
            ADD_FAILURE() << "sox could not be started for " << file;
            return;
        }
        for (std::array<float, 2> frame; std::fread(frame.data(), sizeof frame, 1, pipe) == 1;) {
            samples.push_back(frame[0]);
            peak = std::max({peak, std::abs(frame[0]), std::abs(frame[1])});
        }
        EXPECT_EQ(pclose(pipe), 0) << file;
    }

    double Seconds() const { return static_cast<double>(samples.size()) / kRate; }

    /// The highest sample between two times, in seconds.
    float PeakIn(double from, double to) const {
        float highest = 0;
        // Times past the end are cut off; a span wholly beyond it answers 0.
        const size_t end = std::min<size_t>(to * kRate, samples.size());
        for (size_t i = from * kRate; i < end; ++i) highest = std::max(highest, std::abs(samples[i]));
        return highest;
    }

    std::vector<float> samples;
    float peak = 0;  ///< Of both channels.
};

}  // namespace lark
