#pragma once

#include <algorithm>
#include <optional>

#include "engine/scene/event.h"
#include "platform/clock.h"
#include "platform/display.h"

namespace lark {

/// The frame loop. It needs a `platform::Host` for as long as it lives; when it ends, it tells every component
/// that the game quits and destroys them all.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// One frame of everything but drawing: answers of the platform, input, fixed steps, `OnFrame`, sequences,
    /// `OnLateFrame`, and a scene change if one was asked for. While the game is paused, only the first two.
    void Update();

    /// While the window is minimised.
    bool IsPaused() const { return paused_; }

    /// Ends the run after this frame.
    static void Quit() { quitting_ = true; }
    static bool IsQuitting() { return quitting_; }
    /// How many engines this process has made, this one included. Tests make one each.
    static int Runs() { return runs_; }

    /// From the next frame on, each frame runs so many steps of everything but the platform's answers, input and
    /// drawing, each as long as the frame in game time and none in real time: the game runs that many times as fast,
    /// and exactly as it would at the pace of 1. Input is told to the first step alone.
    static void SetStepsPerFrame(int steps) { stepsPerFrame_ = std::max(steps, 1); }
    static int StepsPerFrame() { return stepsPerFrame_; }

    /// After everything else in a frame that is not paused.
    static inline Event<> onFrameEnd;

private:
    void Step();
    void ReadEvents();
    bool Take(const platform::DisplayEvent& event);
    void RunFixedSteps();

    static inline bool quitting_ = false;
    static inline int stepsPerFrame_ = 1;
    static inline int runs_ = 0;

    platform::Clock::Duration lastFrame_;
    std::optional<platform::DisplayEvent> heldEvent_;
    float unsteppedSeconds_ = 0;
    bool paused_ = false;
};

}  // namespace lark
