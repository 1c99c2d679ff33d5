/*
 * Plays music and effects through SDL's mixer, or falls back to a silent device when no sound
 * device opens. OpenSpeakers opens the mixer in floats and makes a Speakers, which owns one track
 * and a cache of loaded effects. The mixer sums the voices and the music, then hands each buffer
 * to Limit before it goes to the device. That call comes on the audio thread, so limiter_ must
 * outlive the hook.
 */
#include "platform/sound_device.h"

#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/limiter.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/sdl_pointer.h"

namespace lark::platform {
namespace {

constexpr int kSampleRate = 44'100;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 24;
/// Lets a few effects sound together before the limiter has to duck the music.
constexpr float kHeadroom = 0.75f;

// Full volume still leaves the headroom: 1 gives 0.75 * 128 = 96, and 0.5 gives 48. Values outside
// [0, 1] are clamped first.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * kHeadroom * MIX_MAX_VOLUME));
}

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

/// ALSA prints eight lines of its own when there is no sound card.
void SilenceAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* library = SDL_LoadObject("libasound.so.2");
    void* setHandler = library ? SDL_LoadFunction(library, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(Handler)>(setHandler)(IgnoreAlsaMessage);
}

/// SDL's mixer, which must be open.
class Speakers final : public SoundDevice {
public:
    Speakers() {
        Mix_AllocateChannels(kVoices);
        Mix_SetPostMix(Limit, &limiter_);
    }

    ~Speakers() override {
        // The members are destroyed after this body, so the hook that uses limiter_ goes first,
        // and the track and the effects are freed by hand while the mixer is still open.
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltMusic();
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    void PlayMusic(std::string_view name) override {
        // The new track is loaded before reset frees the old one, which also stops it. A failed
        // load leaves no music.
        music_.reset(Mix_LoadMUS(Resources::Get().Locate(MusicResource(name)).c_str()));
        if (!music_ || Mix_PlayMusic(music_.get(), -1) != 0) Log::Error("Music {}: {}", name, Mix_GetError());
    }

    void StopMusic() override { music_.reset(); }
    void SetMusicVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }

    void PlayEffect(std::string_view name, float volume) override {
        Mix_Chunk* chunk = volume > 0 ? Load(name) : nullptr;
        if (!chunk) return;
        // With all 24 voices busy, the effect takes over the one that has played longest. A voice
        // keeps the volume of its last effect, so it is set anew each time.
        int voice = Mix_GroupAvailable(-1);
        if (voice < 0) voice = Mix_GroupOldest(-1);
        Mix_Volume(voice, MixerVolume(volume));
        Mix_PlayChannel(voice, chunk, 0);
    }

    void SetPaused(bool paused) override {
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

private:
    static void Limit(void* limiter, Uint8* mix, int bytes) {
        static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(mix), bytes / sizeof(float)});
    }

    Mix_Chunk* Load(std::string_view name) {
        auto found = effects_.find(name);
        if (found == effects_.end()) {
            // A failed load is cached as null too, so it is logged once and not tried again.
            found = effects_.emplace(name, Mix_LoadWAV(Resources::Get().Locate(EffectResource(name)).c_str())).first;
            if (!found->second) Log::Error("Sound {}: {}", name, Mix_GetError());
        }
        return found->second.get();
    }

    Limiter limiter_;
    SdlPointer<Mix_Music, Mix_FreeMusic> music_;
    std::map<std::string, SdlPointer<Mix_Chunk, Mix_FreeChunk>, std::less<>> effects_;
};

}  // namespace

std::unique_ptr<SoundDevice> OpenSpeakers() {
    SilenceAlsa();
    // Floats, so that the sum of the voices reaches the limiter unclipped.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) == 0) {
        return std::make_unique<Speakers>();
    }
    Log::Warning("There is no sound device, so the game plays without sound ({}).", Mix_GetError());
    return std::make_unique<SilentSoundDevice>();
}

}  // namespace lark::platform
