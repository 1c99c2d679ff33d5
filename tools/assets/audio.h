#pragma once

#include "files.h"

namespace lark::assets {

/// Interleaved stereo floats, full scale at 1.
class Audio {
public:
    static constexpr int kRate = 44100;

    static Audio FromRaw(std::string_view bytes);
    std::string_view Raw() const;

    /// Adds another sound from its start, scaled so that its peak is `peak` dBFS.
    void Mix(const Audio& other, float peak);
    /// Cuts to a loop, and adds what rings on past the end to the start, where it would be heard.
    void FoldIntoLoop(double seconds);
    /// Drops the silence at both ends and anything past `seconds`, and fades out what is left.
    void Trim(double seconds);
    /// Brings the loudest stretch of `seconds` to an RMS of `level` dBFS, or as near as it gets without clipping.
    void Level(float level, double seconds);

private:
    float Peak() const;

    std::vector<float> samples_;
};

}  // namespace lark::assets
