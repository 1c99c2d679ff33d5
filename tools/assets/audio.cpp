/*
 * Shapes sounds held as interleaved stereo floats: mixing, folding into a loop, trimming and
 * levelling, each done in place on the same samples. Lengths are worked out in whole stereo
 * frames, because an odd shift would swap left and right. Mix, Trim and Level measure against a
 * peak and so throw for a silent sound.
 */
#include "audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace lark::assets {
namespace {

constexpr size_t kChannels = 2;
/// dBFS. Vorbis and resamplers overshoot, so peaks stay this far below full scale.
constexpr float kCeiling = -2;
/// dB below its peak at which a sound counts as begun, and as over.
constexpr float kOnset = -40, kDecayed = -54;
/// The part of an effect, at its end, that fades out.
constexpr double kFadeShare = 0.35;

// Decibels of amplitude, not of power: -20 gives 0.1 and -6 about 0.5.
float Gain(float decibels) {
    return std::pow(10.f, decibels / 20);
}

size_t SamplesIn(double seconds) {
    // Rounds to frames before multiplying, so the count is always even.
    return kChannels * std::lround(seconds * Audio::kRate);
}

}  // namespace

Audio Audio::FromRaw(std::string_view bytes) {
    Audio audio;
    audio.samples_.resize(bytes.size() / sizeof(float));
    // Bytes at the end that do not fill a float are dropped.
    std::memcpy(audio.samples_.data(), bytes.data(), audio.samples_.size() * sizeof(float));
    return audio;
}

std::string_view Audio::Raw() const {
    // The view points into the samples and is valid only until they change.
    return {reinterpret_cast<const char*>(samples_.data()), samples_.size() * sizeof(float)};
}

float Audio::Peak() const {
    float peak = 0;
    for (const float sample : samples_) peak = std::max(peak, std::abs(sample));
    // This limit, -100 dBFS, also keeps Mix and Level from dividing by zero.
    if (peak < 1e-5f) throw std::runtime_error("it makes no sound");
    return peak;
}

void Audio::Mix(const Audio& other, float peak) {
    const float gain = Gain(peak) / other.Peak();
    samples_.resize(std::max(samples_.size(), other.samples_.size()));
    for (size_t i = 0; i < other.samples_.size(); ++i) samples_[i] += gain * other.samples_[i];
}

void Audio::FoldIntoLoop(double seconds) {
    const size_t length = SamplesIn(seconds);
    if (length == 0) throw std::runtime_error("it has no length");
    // The length is even, so each sample stays in its channel. A tail longer than the loop wraps
    // round several times: with a length of 4, sample 9 is added to sample 1.
    for (size_t i = length; i < samples_.size(); ++i) samples_[i % length] += samples_[i];
    samples_.resize(length);
}

void Audio::Trim(double seconds) {
    const auto above = [peak = Peak()](float decibels) {
        return [limit = peak * Gain(decibels)](float sample) { return std::abs(sample) > limit; };
    };
    // The peak was taken before any cut, so both ends are judged by the same one. base() points
    // just past the last sample that is loud enough.
    samples_.erase(std::find_if(samples_.rbegin(), samples_.rend(), above(kDecayed)).base(), samples_.end());
    const size_t silence = std::ranges::find_if(samples_, above(kOnset)) - samples_.begin();
    // Rounded down to a whole frame: if sample 5 is the first loud one, 4 are dropped.
    samples_.erase(samples_.begin(), samples_.begin() + (silence - silence % kChannels));
    samples_.resize(std::min(samples_.size() - samples_.size() % kChannels, SamplesIn(seconds)));

    const size_t fade = samples_.size() * kFadeShare;
    // The last sample becomes 0, and the factor rises towards 1 at the start of the fade.
    for (size_t left = 0; left < fade; ++left) samples_[samples_.size() - 1 - left] *= static_cast<float>(left) / fade;
}

void Audio::Level(float level, double seconds) {
    const size_t window = SamplesIn(seconds);
    double energy = 0;
    double loudest = 0;
    for (size_t i = 0; i < samples_.size(); ++i) {
        energy += samples_[i] * samples_[i];
        // Keeps a running sum over the window by dropping the sample that has just left it. A
        // sound shorter than the window is measured as if silence followed it.
        if (i >= window) energy -= samples_[i - window] * samples_[i - window];
        loudest = std::max(loudest, energy);
    }
    // The smaller gain wins. For a level of -20 with an RMS of 0.05 the first is 2, but a peak of
    // 0.5 allows only about 1.59.
    const float gain = std::min<float>(Gain(level) / std::sqrt(loudest / window), Gain(kCeiling) / Peak());
    for (float& sample : samples_) sample *= gain;
}

}  // namespace lark::assets
