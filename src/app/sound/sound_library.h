#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lark {

/// What there is to hear. Every file under sound/ goes by its own name, and effects that differ only in a number at
/// the end ("ChipPop1", "ChipPop2") are also the clips of one sound ("ChipPop"), unless a file has that name.
class SoundLibrary {
public:
    struct Sound {
        std::vector<std::string> clips;
    };

    /// Listed once a run.
    static const SoundLibrary& Get();

    SoundLibrary(std::vector<std::string> tracks, const std::vector<std::string>& effects);

    const std::vector<std::string>& tracks() const { return tracks_; }
    bool HasTrack(std::string_view name) const;
    const Sound* FindSound(std::string_view name) const;

private:
    std::vector<std::string> tracks_;
    std::map<std::string, Sound, std::less<>> sounds_;
};

}  // namespace lark
