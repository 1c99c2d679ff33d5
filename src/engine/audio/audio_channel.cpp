/*
 * Passes a channel's clip and volume on to the sound device, and keeps in one file-wide id which
 * channel owns the music. Play claims that id, while Stop and ApplyVolume act only if it is their
 * own, so a channel that has lost the track can't silence or change its successor's.
 */
#include "engine/audio/audio_channel.h"

#include "engine/scene/description.h"
#include "platform/resources.h"
#include "platform/sound_device.h"

namespace lark {
namespace {

using platform::SoundDevice;

Entity::Id playingChannel;

}  // namespace

void AudioChannel::Describe(Description<AudioChannel>& type) {
    type.Field("clip", &AudioChannel::clip)
        .Field("playOnEnable", &AudioChannel::playOnEnable)
        .Field("volume", &AudioChannel::volume_, &AudioChannel::ApplyVolume)
        .Action("Play", &AudioChannel::Play)
        .Action("Stop", &AudioChannel::Stop)
        .Action<std::string>("PlayOneShot", &AudioChannel::PlayOneShot);
}

bool AudioChannel::HasTrack(std::string_view name) {
    return platform::Resources::Get().Exists(SoundDevice::MusicResource(name));
}

void AudioChannel::Play() {
    // With an empty clip this ends the channel's own track; another channel's plays on.
    if (clip.empty()) return Stop();
    playingChannel = entityId();
    // Comes after the claim, because ApplyVolume does nothing for a channel that doesn't own the
    // music.
    ApplyVolume();
    SoundDevice::Get().PlayMusic(clip);
}

void AudioChannel::Stop() {
    if (!IsPlaying()) return;
    playingChannel = {};
    SoundDevice::Get().StopMusic();
}

bool AudioChannel::IsPlaying() const {
    return playingChannel == entityId();
}

void AudioChannel::PlayOneShot(std::string_view effect) const {
    SoundDevice::Get().PlayEffect(effect, volume_);
}

void AudioChannel::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    ApplyVolume();
}

void AudioChannel::OnEnable() {
    if (playOnEnable) Play();
}

void AudioChannel::OnPause(bool paused) {
    SoundDevice::Get().SetPaused(paused);
}

void AudioChannel::ApplyVolume() const {
    if (IsPlaying()) SoundDevice::Get().SetMusicVolume(volume_);
}

}  // namespace lark
