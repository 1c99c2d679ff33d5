/*
 * Runs the game frame by frame: Update advances time, reads the platform's events, and then runs
 * one or more steps before layout settles and the frame-end event fires. Each step goes through
 * fixed steps, frame hooks, sequences and late hooks in that order, so late hooks see what the
 * others moved. Pausing cuts Update short after the events, which is how a resume can still
 * arrive.
 */
#include "engine/engine.h"

#include "engine/engine_types.h"
#include "engine/input/input.h"
#include "engine/run_reset.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/sequence/sequences.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "platform/host.h"
#include "platform/store.h"

namespace lark {
namespace {

const RunReset kForgetFrameEnd{[] { Engine::onFrameEnd.RemoveAll(); }};

template <class... Args>
void TellActiveComponents(void (Component::*hook)(Args...), Args... args) {
    for (Component& component : Alive(Scenes::FindAll<Component>())) {
        if (component.object().IsActive()) Lifecycle::Guarded(component, [&] { (component.*hook)(args...); });
    }
}

}  // namespace

Engine::Engine() : lastFrame_(platform::Clock::Get().Elapsed()) {
    quitting_ = false;
    ++runs_;
    RegisterEngineTypes();
}

Engine::~Engine() {
    // Set first, so that IsQuitting is already true in the OnQuit hooks and during destruction.
    quitting_ = true;
    TellActiveComponents(&Component::OnQuit);
    Scenes::DestroyEverything();
    // Resets shared state only after the components are gone, since their last hooks may still use
    // it.
    RunReset::All();
    Time::Restart();
}

void Engine::Update() {
    // Time moves first, so that a sequence which an answer or a hook starts now is not stepped twice this frame.
    const auto now = platform::Clock::Get().Elapsed();
    Time::BeginFrame(paused_ ? platform::Clock::Duration{} : now - std::exchange(lastFrame_, now));
    platform::Host::Poll();
    ReadEvents();
    if (paused_) return;

    Lifecycle::RunStarts();
    Pointer::Dispatch();
    Step();
    // A frame that stands still in game time is one step.
    for (int step = 1; step < stepsPerFrame_ && Time::Delta() > 0 && !quitting_; ++step) {
        Time::BeginStep();
        Input::BeginFrame();
        Step();
    }
    Layout::SettleAll();
    onFrameEnd.Invoke();
}

void Engine::Step() {
    RunFixedSteps();
    Lifecycle::RunFrame();
    Sequences::StepAll();
    Lifecycle::RunLateFrame();
    Lifecycle::FreeDestroyed();

    Scenes::ContinueLoading();
    // Run again so that components which appeared during this step, or with a scene just loaded,
    // start before the next one.
    Lifecycle::RunStarts();
}

void Engine::ReadEvents() {
    Input::BeginFrame();
    auto& display = platform::Display::Get();
    // An event that Input refused is kept and offered first in the next frame, so events stay in
    // order and none is lost.
    if (!heldEvent_) heldEvent_ = display.Poll();
    while (heldEvent_ && Take(*heldEvent_)) heldEvent_ = display.Poll();
}

bool Engine::Take(const platform::DisplayEvent& event) {
    using enum platform::DisplayEvent::Kind;
    switch (event.kind) {
        case Paused:
        case Resumed:
            // Acts only on a change; a second Paused in a row tells nobody.
            if (std::exchange(paused_, event.kind == Paused) != (event.kind == Paused)) {
                TellActiveComponents(&Component::OnPause, paused_);
                // A phone may end a game that is in the background without another word.
                if (paused_) platform::Store::Get().Flush();
            }
            return true;
        case FocusLost:
        case FocusGained: TellActiveComponents(&Component::OnFocus, event.kind == FocusGained); return true;
        case Quit: quitting_ = true; return true;
        default: return Input::Take(event);
    }
}

void Engine::RunFixedSteps() {
    // The remainder carries over: time worth 2.5 fixed steps runs two and leaves half a step for
    // later frames.
    for (unsteppedSeconds_ += Time::Delta(); unsteppedSeconds_ >= Time::kFixedStep;
         unsteppedSeconds_ -= Time::kFixedStep) {
        Lifecycle::RunFixedStep();
        Sequences::StepAllFixed();
    }
}

}  // namespace lark
