/*
 * Lists the sound files once and answers which names can be played. The constructor fills one
 * table with both groups of numbered effects and single files, and `FindSound` looks names up in
 * it. Scene files are checked against it when an `EffectName` is parsed.
 */
#include "app/sound/sound_library.h"

#include <algorithm>

#include "app/sound/effect_name.h"
#include "platform/resources.h"

namespace lark {

const SoundLibrary& SoundLibrary::Get() {
    static const SoundLibrary kLibrary(platform::Resources::Get().List("sound/music", ".ogg"),
                                       platform::Resources::Get().List("sound/effects", ".wav"));
    return kLibrary;
}

SoundLibrary::SoundLibrary(std::vector<std::string> tracks, const std::vector<std::string>& effects)
    : tracks_(std::move(tracks)) {
    for (const std::string& effect : effects) {
        // Cuts the digits off the end: in "ChipPop12" the last other character is at 6, so the
        // first 7 are kept.
        sounds_[effect.substr(0, effect.find_last_not_of("0123456789") + 1)].clips.push_back(effect);
    }
    // Must follow the grouping, so that a file called "ChipPop" replaces the group of that name.
    for (const std::string& effect : effects) sounds_[effect].clips = {effect};
}

bool SoundLibrary::HasTrack(std::string_view name) const {
    return std::ranges::find(tracks_, name) != tracks_.end();
}

const SoundLibrary::Sound* SoundLibrary::FindSound(std::string_view name) const {
    const auto found = sounds_.find(name);
    return found == sounds_.end() ? nullptr : &found->second;
}

bool ParseValue(std::string_view text, EffectName& name) {
    name.text = text;
    return text.empty() || SoundLibrary::Get().FindSound(text);
}

}  // namespace lark
