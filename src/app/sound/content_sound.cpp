/*
 * Turns the named events of an object into sounds and vibrations. `OnCreate` builds a lookup table
 * from the `clips` of the scene file, and `Play` searches that table, so it finds nothing before
 * then. The sound goes to the main `AudioAssistant`, the vibration to the object's own
 * `ContentVibration`.
 */
#include "app/sound/content_sound.h"

#include <set>

#include "app/ports.h"
#include "app/sound/audio_assistant.h"
#include "app/sound/vibration.h"
#include "app/tables.h"
#include "engine/scene/description.h"
#include "platform/log.h"

namespace lark {

void ContentSound::Describe(Description<ContentSound>& type) {
    type.Field("clips", &ContentSound::clips)
        .Field("onlyDuringSession", &ContentSound::onlyDuringSession)
        .Action<std::string>("Play", [](ContentSound& self, const std::string& name) { self.Play(name); });
}

void ContentSound::OnCreate() {
    _clips.reserve(clips.size());
    for (const Sound& sound : clips) {
        if (!_clips.emplace(sound.name, sound.clip).second) {
            Log::Fault("{}: the sound of \"{}\" is given twice", object().Path(), sound.name);
        }
    }
    if (auto* own = Get<ContentVibration>()) vibration = *own;
}

void ContentSound::Play(std::string_view name) const {
    const auto sound = _clips.find(name);
    if (sound == _clips.end()) return;
    if (onlyDuringSession) {
        const auto session = app_ports::runningSession();
        // Having no session counts as not playing, and this holds back the vibration as well.
        if (!session || !session->isPlaying) return;
    }
    AudioAssistant::Shot(sound->second);
    // Reached only by events listed in `clips`, so a vibration needs an entry there too, even one
    // with an empty effect.
    if (vibration) vibration->Shot(name);
}

std::vector<std::string> ContentSound::GetClipNames() const {
    // The set does the sorting and drops names that several components share.
    std::set<std::string> names;
    for (const Component& component : object().components()) {
        const auto* sounded = component.As<ISounded>();
        if (!sounded) continue;
        for (std::string& name : sounded->GetSoundNames()) names.insert(std::move(name));
    }
    return {names.begin(), names.end()};
}

bool ParseValue(std::string_view text, ContentSound::Sound& sound) {
    // "Press=ChipPress" sets both fields. When the effect is unknown this returns false, with the
    // name already written.
    return ParsePair(text, sound.name, sound.clip);
}

}  // namespace lark
