/*
 * Runs a clock through the selected clip, poses the targets at the new time and then fires the
 * cues that were passed. CrossFade and Sample select the clip, and Play ends in CrossFade. Pose
 * works on the selected clip and its targets, so it must not run before a selection.
 */
#include "engine/animation/clip_player.h"

#include "engine/scene/description.h"

namespace lark {

void ClipPlayer::Describe(Description<ClipPlayer>& type) {
    type.Field("defaultClip", &ClipPlayer::defaultClip)
        .Field("clips", &ClipPlayer::clips)
        .Field("playOnEnable", &ClipPlayer::playOnEnable)
        .Field("startTime", &ClipPlayer::startTime)
        .Field("speed", &ClipPlayer::speed)
        .Field("timebase", &ClipPlayer::timebase)
        .Action<std::string>("Play", [](ClipPlayer& self, const std::string& name) { self.Play(name); })
        .Action("Stop", &ClipPlayer::Stop);
}

void ClipPlayer::Play(Clip clip) {
    if (!clip || IsPlaying(clip)) return;
    // Applied directly and not through Pose, which would wrap a loop's end back to its start.
    if (playing_) current_.Apply(targets_, current_.length());
    CrossFade(clip, 0);
}

void ClipPlayer::CrossFade(Clip clip, float seconds) {
    if (!clip || IsPlaying(clip)) return;
    Select(clip);
    time_ = 0;
    fadeLeft_ = seconds;
    playing_ = true;
    // With a fade, the first pose is left to Advance, which blends it in from the present one.
    if (seconds <= 0) Pose(1);
}

Clip ClipPlayer::Find(std::string_view name) const {
    const auto fits = [name](Clip clip) {
        // "open" and "doors/open" both find "doors/open". Without a slash, rfind gives npos and
        // adding 1 makes 0, so the whole name is compared.
        return clip.name() == name || clip.name().substr(clip.name().rfind('/') + 1) == name;
    };
    const auto found = std::ranges::find_if(clips, fits);
    if (found != clips.end()) return *found;
    return fits(defaultClip) ? defaultClip : Clip{};
}

void ClipPlayer::SetTime(float seconds) {
    time_ = seconds;
    if (current_) Pose(1);
}

void ClipPlayer::Advance(float seconds) {
    if (!playing_ || seconds <= 0) return;
    // A cue may start another clip, so this copy is used throughout and the player's state is
    // complete before any cue fires.
    const Clip clip = current_;
    const float from = clip.data().loop ? Repeat(time_, clip.length()) : time_;
    const float to = from + seconds;
    time_ += seconds;
    playing_ = clip.data().loop || time_ < clip.length();

    // Covering this share of what is left each frame makes the blend even over the whole fade.
    const float weight = playing_ && seconds < fadeLeft_ ? seconds / fadeLeft_ : 1;
    fadeLeft_ -= seconds;
    Pose(weight);

    // Reaching the end opens the range to infinity, so a cue exactly at the clip's length fires
    // too. In a loop of length 2, going from 1.9 to 2.1 fires the cues from 1.9 on and then those
    // in [0, 0.1).
    clip.FireCues(object(), from, to < clip.length() ? to : INFINITY);
    if (clip.data().loop) clip.FireCues(object(), 0, to - clip.length());
}

void ClipPlayer::Sample(Clip clip, float seconds) {
    if (!clip) return;
    Stop();
    Select(clip);
    SetTime(seconds);
}

void ClipPlayer::OnEnable() {
    if (!playOnEnable || playing_) return;
    Play(defaultClip);
    if (startTime > 0) SetTime(startTime);
}

void ClipPlayer::OnDisable() {
    // If only the component is disabled, the clip stays marked as playing and OnEnable lets it go
    // on.
    if (!object().IsActive()) Stop();
}

void ClipPlayer::OnFrame() {
    if (playing_) Advance(Time::MotionDelta(timebase) * speed);
}

void ClipPlayer::Select(Clip clip) {
    // Targets are looked up only when the clip changes, so restarting the same clip reuses the
    // list.
    if (std::exchange(current_, clip) != clip) targets_ = clip.FindTargets(object());
}

void ClipPlayer::Pose(float weight) {
    current_.Apply(targets_, current_.data().loop ? Repeat(time_, current_.length()) : time_, weight);
}

}  // namespace lark
