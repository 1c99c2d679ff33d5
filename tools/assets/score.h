#pragma once

#include <optional>

#include "files.h"

namespace lark::assets {

/// What an ABC score asks of the build, in the comments that begin with "%:".
struct Score {
    struct Layer {
        float peak = 0;  ///< In dB, relative to the peak of the notes.
        std::vector<std::string> effects;
    };

    /// Throws at a directive that it does not understand.
    static Score Parse(const std::string& text);

    bool hasNotes = false;
    std::vector<std::string> effects;  ///< For sox, applied to the notes.
    std::vector<Layer> layers;         ///< Made by sox from nothing, and mixed with the notes.
    std::optional<float> level;        ///< dBFS, as Audio::Level takes it.
    std::optional<float> length;       ///< Seconds.
};

/// The written length of a MIDI file that keeps one tempo: closing rests count, the ringing of notes does not.
double MidiSeconds(std::string_view midi);

}  // namespace lark::assets
