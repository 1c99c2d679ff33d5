#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/service.h"

namespace lark::platform {

/// Plays one track of music and any number of effects. Volumes are in [0, 1].
class SoundDevice : public Service<SoundDevice> {
public:
    static std::string MusicResource(std::string_view name) { return "sound/music/" + std::string(name) + ".ogg"; }
    static std::string EffectResource(std::string_view name) { return "sound/effects/" + std::string(name) + ".wav"; }

    /// Replaces the present track, and loops without a gap.
    virtual void PlayMusic(std::string_view name) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void PlayEffect(std::string_view name, float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
};

/// Makes no sound, and remembers what it was asked for.
class SilentSoundDevice final : public SoundDevice {
public:
    struct Effect {
        std::string name;
        float volume = 1;
    };

    void PlayMusic(std::string_view name) override { music = name; }
    void StopMusic() override { music.clear(); }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void SetPaused(bool isPaused) override { paused = isPaused; }

    void PlayEffect(std::string_view name, float volume) override {
        if (effects.size() == kRemembered) effects.erase(effects.begin(), effects.begin() + kRemembered / 2);
        effects.push_back({std::string(name), volume});
    }

    std::string music;
    float musicVolume = 1;
    bool paused = false;
    std::vector<Effect> effects;  ///< The latest, oldest first.

private:
    static constexpr size_t kRemembered = 4096;
};

/// The speakers. When there are none it says so, and gives a silent device.
std::unique_ptr<SoundDevice> OpenSpeakers();

}  // namespace lark::platform
