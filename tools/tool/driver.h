#pragma once

#include <functional>
#include <optional>

#include "engine/engine.h"
#include "engine/math/vector.h"

namespace lark::tool {

/// A player's hands on a headless game, and its clock. Points are on the screen.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit Driver(Engine& engine, int framesPerSecond = kFramesPerSecond)
        : engine_(engine), framesPerSecond_(framesPerSecond) {}

    /// Frames stop once the game has quit.
    void Step(int frames = 1);
    void Wait(float seconds);
    /// False when the test still does not hold after the limit.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& test, float limitSeconds);

    void Press(Vec2 point);
    /// In a straight line from where the pointer is.
    void MoveTo(Vec2 point, float seconds);
    void Release();
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds);
    /// Posts an event and plays the frame that sees it.
    void Send(platform::DisplayEvent event);

    static platform::VirtualClock& clock();

    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;

private:
    int FramesIn(float seconds) const;
    void SendPointer(platform::DisplayEvent::Kind kind, Vec2 point);

    Engine& engine_;
    int framesPerSecond_;
    Vec2 pointer_{};
};

}  // namespace lark::tool
