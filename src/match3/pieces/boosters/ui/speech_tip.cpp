/*
 * Each time the bubble is enabled it drops any earlier run, is placed within the screen, and
 * starts a sequence that grows it, waits, shrinks it and disables it.
 */
#include "match3/pieces/boosters/ui/speech_tip.h"

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/description.h"

namespace lark {
namespace {

constexpr Pace kAppear{0.2f, EasingFunctions::easeOutBack, Timebase::Real};
constexpr Pace kVanish{0.12f, EasingFunctions::easeInQuad, Timebase::Real};
constexpr float kLingerSeconds = 2;

}  // namespace

void SpeechTip::Describe(Description<SpeechTip>& type) {
    type.Field("body", &SpeechTip::body);
}

void SpeechTip::OnEnable() {
    StopSequences();
    KeepOnScreen();
    StartSequence(Stay());
}

void SpeechTip::KeepOnScreen() {
    // The last run left the scale at zero, and a box of no width couldn't be fitted.
    transform().SetScale(1);
    Transform& box = body->transform();
    // A box 300 wide on a screen 400 wide may stray 50 either way; one wider than the screen is
    // centred.
    const float room = std::max(0.f, Screen::Size().x - box.WorldRect().Size().x) / 2;
    box.SetWorldPosition({std::clamp(transform().WorldPosition().x, -room, room), box.WorldPosition().y});
}

Sequence SpeechTip::Stay() {
    transform().SetScale(0);
    co_await ScaleTo(object(), Vec2(1), kAppear);
    // The press that is still down must end first, or the loop below would take it for the next
    // one.
    co_await While(Input::IsPointerDown);
    for (float left = kLingerSeconds; left > 0 && !Input::IsPointerDown(); left -= Time::Delta(Timebase::Real)) {
        co_await NextFrame();
    }
    co_await ScaleTo(object(), Vec2(0), kVanish);
    object().SetActive(false);
}

}  // namespace lark
