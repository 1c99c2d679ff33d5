/*
 * Takes build settings from the text of an ABC score, and the playing time from the MIDI file made
 * of it. Score::Parse hands lines that begin with "%:" to ReadDirective, which fills in the Score.
 * MidiSeconds reads track after track through one MidiReader, and ReadTrack leaves it at the start
 * of the next.
 */
#include "score.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace lark::assets {
namespace {

void AppendWords(std::istream& line, std::vector<std::string>& words) {
    for (std::string word; line >> word;) words.push_back(word);
}

// False for an unknown name, a missing number, a layer without effects or a length that is not
// positive. "layer -6 synth 2 sine 440" adds a layer with peak -6 and four effect words.
bool ReadDirective(std::istringstream line, Score& score) {
    std::string name;
    line >> name;
    // Tested before a number is read, since all its words are effects. Further sox lines append to
    // the same list.
    if (name == "sox") {
        AppendWords(line, score.effects);
        return true;
    }

    float number = 0;
    if (!(line >> number)) return false;
    if (name == "layer") {
        AppendWords(line, score.layers.emplace_back(Score::Layer{.peak = number}).effects);
        return !score.layers.back().effects.empty();
    }
    if (name == "level") score.level = number;
    if (name == "length") score.length = number;
    return name == "level" || (name == "length" && number > 0);
}

class MidiReader {
public:
    explicit MidiReader(std::string_view bytes) : bytes_(bytes) {}

    bool AtEnd() const { return at_ >= bytes_.size(); }
    void Skip(size_t count) { at_ += count; }
    // Big-endian, as MIDI stores numbers. at() throws if the file is cut short.
    uint32_t Fixed(int size) {
        uint32_t value = 0;
        while (size-- > 0) value = value << 8 | static_cast<uint8_t>(bytes_.at(at_++));
        return value;
    }
    // Seven bits a byte, with the high bit set on all but the last: 0x81 0x48 gives 1 << 7 | 0x48
    // = 200.
    uint32_t Variable() {
        for (uint32_t value = 0;;) {
            const uint32_t byte = Fixed(1);
            value = value << 7 | (byte & 0x7f);
            if (byte < 0x80) return value;
        }
    }

private:
    std::string_view bytes_;
    size_t at_ = 0;
};

/// Returns the track's last tick. abc2midi gives every event its status byte.
uint32_t ReadTrack(MidiReader& midi, uint32_t& microsecondsPerBeat) {
    constexpr uint32_t kMeta = 0xff, kTempo = 0x51, kEndOfTrack = 0x2f;
    // Passes the chunk's name and length. The track's end comes from its closing event instead.
    midi.Skip(8);
    for (uint32_t tick = 0;;) {
        tick += midi.Variable();
        if (const uint32_t status = midi.Fixed(1); status != kMeta) {
            // Program change and channel pressure carry one data byte, other channel messages two.
            const bool oneOperand = status >= 0xc0 && status < 0xe0;
            midi.Skip(oneOperand ? 1 : 2);
            continue;
        }
        const uint32_t kind = midi.Fixed(1);
        const uint32_t size = midi.Variable();
        if (kind == kEndOfTrack) return tick;
        if (kind == kTempo) {
            // Held by the caller, so a tempo set in one track also counts for those after it.
            microsecondsPerBeat = midi.Fixed(3);
        } else {
            midi.Skip(size);
        }
    }
}

}  // namespace

Score Score::Parse(const std::string& text) {
    Score score;
    std::istringstream lines(text);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        score.hasNotes |= line.starts_with("K:");
        if (line.starts_with("%:") && !ReadDirective(std::istringstream(line.substr(2)), score)) {
            throw std::runtime_error(fmt::format("line {}: bad directive: {}", number, line));
        }
    }
    return score;
}

double MidiSeconds(std::string_view bytes) {
    MidiReader midi(bytes);
    // Passes the header's name, length, format and track count, up to the ticks per beat.
    midi.Skip(12);
    const double ticksPerBeat = midi.Fixed(2);
    // MIDI's tempo until a file sets one: 120 beats a minute.
    uint32_t microsecondsPerBeat = 500'000;
    uint32_t lastTick = 0;
    while (!midi.AtEnd()) lastTick = std::max(lastTick, ReadTrack(midi, microsecondsPerBeat));
    // abc2midi ends a track a few ticks late: go back to the nearest quaver.
    const double beats = std::round(2 * lastTick / ticksPerBeat) / 2;
    // With 480 ticks a beat, a last tick of 3845 rounds from 16.02 to 16 half beats; 8 beats at
    // 500,000 microseconds last 4 seconds.
    return beats * microsecondsPerBeat / 1e6;
}

}  // namespace lark::assets
