#pragma once

#include "engine/scene/component.h"

namespace lark {

/// Plays music or effects at a volume of its own. There is one track at a time in the whole game: a channel that
/// starts one takes over from the channel that was playing, and a track ends with its channel.
class AudioChannel : public Component {
public:
    static void Describe(Description<AudioChannel>& type);

    static bool HasTrack(std::string_view name);

    /// Starts `clip` from its beginning, and loops it.
    void Play();
    void Stop();
    bool IsPlaying() const;
    /// Plays an effect over whatever else is sounding.
    void PlayOneShot(std::string_view effect) const;

    float volume() const { return volume_; }
    void SetVolume(float volume);

    void OnEnable() override;
    void OnPause(bool paused) override;
    void OnDisable() override { Stop(); }

    std::string clip;  ///< The name of a track.
    bool playOnEnable = false;

private:
    void ApplyVolume() const;

    float volume_ = 1;
};

}  // namespace lark
