/*
 * Plays a headless game frame by frame, moving a virtual clock on by one frame's length before
 * each engine update. Input goes through Send, which posts an event and plays one frame, so
 * gestures take game time as a player's would. The last pointer position is kept between calls, as
 * the start of a move and the place of a release.
 */
#include "tool/driver.h"

#include "engine/render/screen.h"

namespace lark::tool {
namespace {

using Kind = platform::DisplayEvent::Kind;

}  // namespace

platform::VirtualClock& Driver::clock() {
    return dynamic_cast<platform::VirtualClock&>(platform::Clock::Get());
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames && !Engine::IsQuitting(); ++i) {
        // Whole nanoseconds: 60 frames a second give steps of 16'666'666.
        clock().Advance(std::chrono::nanoseconds(1'000'000'000 / framesPerSecond_));
        if (beforeFrame) beforeFrame();
        engine_.Update();
        if (afterFrame) afterFrame();
    }
}

void Driver::Wait(float seconds) {
    Step(FramesIn(seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& test, float limitSeconds) {
    // The test comes before the first frame, so a condition that already holds costs no time.
    for (int left = FramesIn(limitSeconds); !test(); Step()) {
        if (left-- <= 0 || Engine::IsQuitting()) return false;
    }
    return true;
}

void Driver::Press(Vec2 point) {
    SendPointer(Kind::PointerDown, point);
}

void Driver::MoveTo(Vec2 point, float seconds) {
    for (int left = std::max(FramesIn(seconds), 1); left > 0; --left) {
        // Moves by a growing share of what is left: with three frames, 1/3, then 1/2, then all of
        // it, which lands exactly on the point.
        SendPointer(Kind::PointerMove, Lerp(pointer_, point, 1.f / static_cast<float>(left)));
    }
}

void Driver::Release() {
    SendPointer(Kind::PointerUp, pointer_);
}

void Driver::Tap(Vec2 point) {
    Press(point);
    Step();
    Release();
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
    Step();
}

void Driver::Send(platform::DisplayEvent event) {
    dynamic_cast<platform::HeadlessDisplay&>(platform::Display::Get()).Post(std::move(event));
    Step();
}

int Driver::FramesIn(float seconds) const {
    return static_cast<int>(std::lround(seconds * static_cast<float>(framesPerSecond_)));
}

void Driver::SendPointer(Kind kind, Vec2 point) {
    pointer_ = point;
    Send({.kind = kind, .position = Screen::ToPixels(point)});
}

}  // namespace lark::tool
