#pragma once

#include <string>
#include <vector>

#include "app/sound/sound_library.h"
#include "core/main_instance.h"
#include "engine/scene/event.h"

namespace lark {

class AudioChannel;

/// Plays a scene's music and effects at the volumes that the player chose. It runs on real time.
class AudioAssistant final : public MainInstance<AudioAssistant> {
public:
    /// A tune, and an effect with the files it picks from. Both go by their full name: "path/name", or the name
    /// alone without a path.
    struct MusicTrack {
        static void Describe(Description<MusicTrack>& type);

        std::string name;
        std::string path;
        std::string fullName;
        std::string track;  ///< A file of sound/music.
        int id = 0;         ///< Of no use to the game.
    };
    struct Sound {
        static void Describe(Description<Sound>& type);

        std::string name;
        std::string path;
        std::string fullName;
        std::vector<std::string> clips;  ///< Files of sound/effects.
        int id = 0;
    };

    static void Describe(Description<AudioAssistant>& type);

    /// Plays an effect of `sounds`. An unknown name, or a scene without a player, gives silence.
    static void Shot(std::string_view name);
    void PlayShot(std::string_view name);

    /// Cross-fades, unless it is the current track. A name that is no track fades the music out.
    void PlayMusic(std::string_view name);
    void PlayMusicNoFade(std::string_view name);
    void PlayMusicNoFadeRandom();

    // The stored volumes, in [0, 1].
    static float musicVolume();
    static float sfxVolume();
    void ChangeMusicVolume(float volume);
    void ChangeSFXVolume(float volume);
    void ToggleMusicVolume() { ChangeMusicVolume(musicVolume() > 0 ? 0 : 1); }
    void ToggleSFXVolume() { ChangeSFXVolume(sfxVolume() > 0 ? 0 : 1); }
    /// Switches the music off or on again, and leaves its volume.
    void MuteButton();

    /// The first and the second channel found in this object's tree.
    Handle<AudioChannel> music;
    Handle<AudioChannel> sfx;
    std::vector<MusicTrack> tracks;
    std::vector<Sound> sounds;

    /// The effects played in the present window of `mixBufferClearDelay` seconds. A board that loses twenty chips at
    /// once asks for one pop twenty times, and hears it once.
    static inline std::vector<std::string> mixBuffer;
    static inline float mixBufferClearDelay = 0.02f;

    void OnPlace() override;
    void OnFrame() override;

private:
    /// The last of that full name.
    const MusicTrack* FindTrack(std::string_view name) const;
    void StartCrossFade(std::string_view name);
    Sequence CrossFade(std::string track);
    void SetFadeLevel(float level);
    void SwitchTrack(std::string track);

    std::string currentTrack;  ///< The last name asked for that was not empty.
    bool mute = false;         ///< Stored as "Mute".
    float mixSeconds_ = 0;
};

}  // namespace lark
