/*
 * Finds tracks and sounds by full name and plays them on two channels, one for music and one for
 * effects. `OnPlace` must run first: it finds the channels, builds the full names and applies the
 * stored volumes. Music changes either at once through `SwitchTrack` or in the `CrossFade`
 * sequence, and both obey `mute`. Volumes are kept in the store and read back whenever the music
 * level is set. `OnFrame` empties the list by which `PlayShot` drops repeats.
 */
#include "app/sound/audio_assistant.h"

#include <stdexcept>

#include "app/project.h"
#include "app/utils/lists.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_channel.h"
#include "engine/scene/description.h"
#include "platform/random.h"
#include "platform/store.h"

namespace lark {
namespace {

using platform::Store;

constexpr std::string_view kMusicVolumeKey = "Music Volume";
constexpr std::string_view kSfxVolumeKey = "SFX Volume";
constexpr std::string_view kMuteKey = "Mute";

/// The settings' own cap, for a scene that has none.
constexpr float kDefaultMusicVolumeMax = 0.4f;

constexpr float kFadeOutSeconds = 0.1f;
constexpr float kFadeInSeconds = 0.3f;

// "ui" and "click" give "ui/click"; an empty path gives "click", without a slash.
std::string FullName(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "/" + name;
}

}  // namespace

void AudioAssistant::MusicTrack::Describe(Description<MusicTrack>& type) {
    type.Field("name", &MusicTrack::name).Field("path", &MusicTrack::path).Field("track", &MusicTrack::track);
}

void AudioAssistant::Sound::Describe(Description<Sound>& type) {
    type.Field("name", &Sound::name).Field("path", &Sound::path).Field("clips", &Sound::clips);
}

void AudioAssistant::Describe(Description<AudioAssistant>& type) {
    type.Field("tracks", &AudioAssistant::tracks)
        .Field("sounds", &AudioAssistant::sounds)
        .Action("PlayShot", &AudioAssistant::PlayShot)
        .Action("PlayMusic", &AudioAssistant::PlayMusic)
        .Action("PlayMusicNoFade", &AudioAssistant::PlayMusicNoFade)
        .Action("PlayMusicNoFadeRandom", &AudioAssistant::PlayMusicNoFadeRandom)
        .Action("ChangeMusicVolume", &AudioAssistant::ChangeMusicVolume)
        .Action("ChangeSFXVolume", &AudioAssistant::ChangeSFXVolume)
        .Action("ToggleMusicVolume", &AudioAssistant::ToggleMusicVolume)
        .Action("ToggleSFXVolume", &AudioAssistant::ToggleSFXVolume)
        .Action("MuteButton", &AudioAssistant::MuteButton);
}

void AudioAssistant::Shot(std::string_view name) {
    if (main) main->PlayShot(name);
}

void AudioAssistant::PlayShot(std::string_view name) {
    const auto sound = std::ranges::find(sounds, name, &Sound::fullName);
    // The empty list is ruled out here, before a random clip is picked from it. A name that fails
    // any of these tests is not noted in `mixBuffer`.
    if (sound == sounds.end() || std::ranges::count(mixBuffer, name) > 0 || sound->clips.empty()) return;
    mixBuffer.emplace_back(name);
    sfx->PlayOneShot(CUtils::GetRandom(sound->clips));
}

void AudioAssistant::PlayMusic(std::string_view name) {
    if (name == currentTrack) return;
    // An empty name stops the music but leaves `currentTrack`, so that `MuteButton` still knows
    // what to bring back.
    if (!name.empty()) currentTrack = name;
    StartCrossFade(name);
}

void AudioAssistant::PlayMusicNoFade(std::string_view name) {
    const MusicTrack* track = FindTrack(name);
    // An unknown name changes nothing here, whereas `PlayMusic` fades out for it.
    if (!track) return;
    currentTrack = name;
    SwitchTrack(track->track);
}

void AudioAssistant::PlayMusicNoFadeRandom() {
    if (!tracks.empty()) PlayMusicNoFade(CUtils::GetRandom(tracks).fullName);
}

float AudioAssistant::musicVolume() {
    return Store::Get().GetFloat(kMusicVolumeKey, 0.5f);
}

float AudioAssistant::sfxVolume() {
    return Store::Get().GetFloat(kSfxVolumeKey, 1);
}

void AudioAssistant::ChangeMusicVolume(float volume) {
    Store::Get().SetFloat(kMusicVolumeKey, volume);
    // The store has to be written first, because `SetFadeLevel` reads the volume from there.
    SetFadeLevel(1);
}

void AudioAssistant::ChangeSFXVolume(float volume) {
    Store::Get().SetFloat(kSfxVolumeKey, volume);
    sfx->SetVolume(volume);
}

void AudioAssistant::MuteButton() {
    mute = !mute;
    Store::Get().SetInt(kMuteKey, mute ? 1 : 0);
    Store::Get().Flush();
    // `mute` is already switched, as `CrossFade` reads it. Muting fades out and stops; unmuting
    // fades the current track in again.
    StartCrossFade(mute ? std::string_view() : currentTrack);
}

// Before anything is created, so that no sound of the scene escapes the player's settings.
void AudioAssistant::OnPlace() {
    MainInstance::OnPlace();
    // An object holds one component of a kind, so the two channels are found in its tree.
    const std::vector<Handle<AudioChannel>> channels = object().GetAllInChildren<AudioChannel>();
    if (channels.size() < 2) throw std::logic_error("AudioAssistant needs two AudioChannels");
    music = channels[0];
    sfx = channels[1];
    mute = Store::Get().GetInt(kMuteKey) == 1;
    // Lookups compare full names, which are not fields of the description, so they are built
    // before anything can be played.
    for (MusicTrack& track : tracks) track.fullName = FullName(track.path, track.name);
    for (Sound& sound : sounds) sound.fullName = FullName(sound.path, sound.name);
    // Setting each volume to its stored value passes it on to the channel. With nothing stored
    // yet, this also writes the defaults, 0.5 and 1.
    ChangeMusicVolume(musicVolume());
    ChangeSFXVolume(sfxVolume());
}

void AudioAssistant::OnFrame() {
    // The window runs on its own clock, not from the moment of a shot, so a repeat may be let
    // through sooner than the full delay. At 60 frames a second, 0.02 s means that the list is
    // emptied every second frame.
    if (mixSeconds_ >= mixBufferClearDelay) {
        mixBuffer.clear();
        mixSeconds_ = 0;
    }
    mixSeconds_ += Time::RealDelta();
}

// One that is running goes on, and the two set the volume in turn until both end.
const AudioAssistant::MusicTrack* AudioAssistant::FindTrack(std::string_view name) const {
    // Searching from the back lets a later entry win. The result points into `tracks` and holds
    // only while that list is unchanged, so callers copy the file name out at once.
    const auto found = std::ranges::find(tracks.rbegin(), tracks.rend(), name, &MusicTrack::fullName);
    return found == tracks.rend() ? nullptr : &*found;
}

void AudioAssistant::StartCrossFade(std::string_view name) {
    const MusicTrack* track = FindTrack(name);
    // No track becomes an empty file name, which `CrossFade` takes as silence.
    StartSequence(CrossFade(track ? track->track : std::string()));
}

Sequence AudioAssistant::CrossFade(std::string track) {
    if (!music->clip.empty()) {
        for (float left = kFadeOutSeconds; left > 0; left -= Time::RealDelta()) {
            // Falls from full level: frames of 0.04 s give 1, 0.6 and 0.2 before the track is
            // changed.
            SetFadeLevel(left / kFadeOutSeconds);
            co_await NextFrame();
        }
    }
    // `mute` is read after the fade-out, so a press during it still counts.
    if (track.empty() || mute) {
        music->clip = std::move(track);
        co_return music->Stop();
    }
    SwitchTrack(std::move(track));
    // The first pass sets level 0 before any frame is awaited, so the new track starts silent.
    for (float elapsed = 0; elapsed < kFadeInSeconds; elapsed += Time::RealDelta()) {
        SetFadeLevel(elapsed / kFadeInSeconds);
        co_await NextFrame();
    }
    // The loop ends short of full level: frames of 0.125 s give 0, 0.42 and 0.83.
    SetFadeLevel(1);
}

void AudioAssistant::SetFadeLevel(float level) {
    // Half-way through a fade, a stored volume of 0.5 under a cap of 0.4 gives 0.5 * 0.5 * 0.4 =
    // 0.1.
    music->SetVolume(level * musicVolume() *
                     (Project::main ? Project::main->music_volume_max : kDefaultMusicVolumeMax));
}

void AudioAssistant::SwitchTrack(std::string track) {
    music->clip = std::move(track);
    if (mute) return music->Stop();
    music->Play();
}

}  // namespace lark
