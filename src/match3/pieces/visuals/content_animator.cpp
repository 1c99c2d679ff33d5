/*
 * Plays clips by event name on the object's ClipPlayer. Placement files the clips in a table that
 * ClipFor reads, so records added to `clips` later can be found by operator[] but not played.
 * Operations that must wait run as sequences, and `current_clip` keeps the last event played until
 * Stop or Complete clears it.
 */
#include "match3/pieces/visuals/content_animator.h"

#include <set>

#include "engine/scene/description.h"

namespace lark {
namespace {

/// A loop that is no more than this many seconds into its cycle may stop without a visible jump.
constexpr float kCycleStart = 0.1f;

}  // namespace

void ContentAnimator::Clip::Describe(Description<Clip>& type) {
    type.Field("name", &Clip::name).Field("clip", &Clip::clip);
}

void ContentAnimator::Describe(Description<ContentAnimator>& type) {
    type.Field("clips", &ContentAnimator::clips)
        .Field("ignoreTimeScale", &ContentAnimator::ignoreTimeScale)
        .Action("Play", &ContentAnimator::Play);
}

void ContentAnimator::OnPlace() {
    PutAnimations();
}

void ContentAnimator::PutAnimations() {
    anim = Require<ClipPlayer>();
    _clips.clear();
    _clips.reserve(clips.size());
    for (const Clip& entry : clips) {
        if (entry.clip) _clips.emplace(entry.name, entry.clip);
    }
}

const ContentAnimator::Clip* ContentAnimator::operator[](std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found != clips.end() ? &*found : nullptr;
}

Clip ContentAnimator::ClipFor(std::string_view name) const {
    const auto found = _clips.find(name);
    return found != _clips.end() ? found->second : lark::Clip{};
}

void ContentAnimator::Play(std::string_view name) {
    const lark::Clip clip = ClipFor(name);
    // An event without a clip returns before anything is changed, so the clip that is playing goes
    // on and `current_clip` still names it.
    if (!clip) return;
    current_clip = std::string(name);
    anim->Play(clip);
    if (!ignoreTimeScale) return;
    // The earlier sequence must end first, or replaying the same clip would leave two of them
    // advancing the player in each paused frame.
    pausedPlay_.Stop();
    pausedPlay_ = StartSequence(AdvanceWhilePaused(clip));
}

// The name is taken by value because the sequence may outlive the caller's string. The wait
// likewise holds its own copies of the player's handle and the clip.
Sequence ContentAnimator::PlayAndWait(std::string name) {
    Play(name);
    co_await While([player = anim, clip = ClipFor(name)] { return player && player->IsPlaying(clip); });
}

void ContentAnimator::CompleteAndPlay(std::string_view name) {
    StartSequence(PlayWhenIdle(std::string(name)));
}

void ContentAnimator::Stop(std::string_view name) {
    if (IsPlaying(name)) anim->Stop();
    current_clip.reset();
}

void ContentAnimator::Complete(std::string_view name) {
    if (const lark::Clip clip = ClipFor(name)) StartSequence(FinishCycle(clip));
}

std::vector<std::string> ContentAnimator::GetClipNames() const {
    std::set<std::string> names;
    for (const Component& component : object().components()) {
        if (const auto* animated = component.As<IAnimated>()) {
            for (std::string& name : animated->GetAnimationNames()) names.insert(std::move(name));
        }
    }
    return {names.begin(), names.end()};
}

Sequence ContentAnimator::PlayWhenIdle(std::string name) {
    co_await While([&] { return IsPlaying(); });
    Play(name);
}

Sequence ContentAnimator::FinishCycle(lark::Clip clip) {
    // Repeat wraps the time into one cycle. For a 2 s clip, 3.5 s is 1.5 s into the cycle and
    // plays on, while 4.05 s is 0.05 s in and may stop.
    co_await While([&] { return anim->IsPlaying(clip) && Repeat(anim->time(), clip.length()) > kCycleStart; });
    if (anim->IsPlaying(clip)) anim->SetTime(0);
    // A frame between the rewind and the stop gives the starting pose time to be shown.
    co_await NextFrame();
    // Asked again because another clip may have started during that frame, and it must not be
    // stopped.
    if (anim->IsPlaying(clip)) anim->Stop();
    current_clip.reset();
}

Sequence ContentAnimator::AdvanceWhilePaused(lark::Clip clip) {
    while (current_clip && anim->IsPlaying(clip)) {
        co_await NextFrame();
        // Real time drives the clip only at a time scale of 0; at other scales the player is left
        // to run by itself, or the clip would go too fast.
        if (Time::Scale() == 0) anim->Advance(Time::MotionDelta(Timebase::Real));
    }
}

}  // namespace lark
