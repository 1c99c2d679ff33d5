/*
 * Shows and hides a panel by running its clip as a sequence, while uiAnimation counts the panels
 * in motion. SetVisible either starts the clip through Play or jumps to its last pose, and
 * SetPlaying is the one place where a panel changes the count.
 */
#include "app/pages/c_panel.h"

#include "app/pages/tutorial_offer.h"
#include "app/sound/audio_assistant.h"
#include "engine/run_reset.h"
#include "engine/scene/description.h"
#include "engine/ui/canvas_group.h"

namespace lark {
namespace {

// A run may end while a page is still moving.
const RunReset kForgetAnimations{[] { CPanel::uiAnimation = 0; }};

}  // namespace

void CPanel::Describe(Description<CPanel>& type) {
    type.Field("show", &CPanel::show)
        .Field("hide", &CPanel::hide)
        .Field("freez", &CPanel::freez)
        .Action<bool>("SetVisible", [](CPanel& self, bool visible) { self.SetVisible(visible); })
        .Action<std::string>("PlayClip", [](CPanel& self, const auto& name) { self.PlayClip(Clip::Named(name)); });
}

void CPanel::SetVisible(bool visible, bool immediate) {
    // An immediate call must get through even when the panel is already heading for the wanted
    // state, so that the running clip is ended at once.
    const bool cutsShort = immediate && _isPlaying;
    if (visible == IsVisible() && !cutsShort) return;

    StopClip();
    if (visible) object().SetActive(true);

    const Clip clip = visible ? show : hide;
    // The object can still be inactive here although it was just switched on, for example under an
    // inactive parent; the final pose is then applied directly.
    if (clip && !immediate && object().IsActive()) return Play(clip);
    if (clip) clip.Apply(clip.FindTargets(object()), clip.length());
    if (!visible) object().SetActive(false);
}

void CPanel::Play(Clip clip) {
    StopClip();
    if (clip) routine_ = StartSequence(PlayClipRoutine(clip));
}

void CPanel::PlayClip(Clip clip) {
    if (!_isPlaying) Play(clip);
}

void CPanel::OnCreate() {
    if (auto* player = Get<ClipPlayer>()) anim = *player;
}

void CPanel::OnEnable() {
    freez = false;
    if (object().name == "SpinWheel") StartSequence(OfferTutorialSoon("WheelFortuneKey"));
}

// A panel disabled in mid-clip must give back its count, or Settled would go on waiting.
void CPanel::OnDisable() {
    StopClip();
}

Sequence CPanel::PlayClipRoutine(Clip clip) {
    currentClip = clip;
    SetPlaying(true);

    const auto targets = clip.FindTargets(object());
    for (float time = 0; time < clip.length();) {
        // `from` is the time before this step. The last step fires cues up to INFINITY, so those
        // at the very end are not missed: at length 0.3, a step from 0.28 to 0.32 covers 0.28
        // onwards.
        const float from = std::exchange(time, time + Time::MotionDelta(Timebase::Real));
        clip.Apply(targets, time);
        clip.FireCues(object(), from, time < clip.length() ? time : INFINITY);
        co_await NextFrame();
    }

    SetPlaying(false);
    if (clip == hide) object().SetActive(false);
}

void CPanel::StopClip() {
    routine_.Stop();
    SetPlaying(false);
}

void CPanel::SetPlaying(bool playing) {
    // StopClip also comes here for panels at rest. Counting only real changes keeps uiAnimation
    // from falling below 0.
    if (std::exchange(_isPlaying, playing) == playing) return;
    uiAnimation += playing ? 1 : -1;
    // A button pressed now would act but find its page switch refused, or act twice in a window that is closing.
    if (auto* group = Get<CanvasGroup>()) group->interactable = !playing;
}

}  // namespace lark
