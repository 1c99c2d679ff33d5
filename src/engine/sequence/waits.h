#pragma once

#include "engine/sequence/sequence.h"
#include "engine/sequence/time.h"

namespace lark {

struct NextFrame : Wait<NextFrame> {
    static bool IsOver() { return true; }
};

/// The next fixed step, of `Time::kFixedStep` in game time: none in a short frame, several in a long one.
struct NextFixedStep : Wait<NextFixedStep> {
    static constexpr bool kOnFixedStep = true;
    static bool IsOver() { return true; }
};

/// Always at least one frame.
class Seconds : public Wait<Seconds> {
public:
    explicit Seconds(float seconds, Timebase timebase = Timebase::Game) : left_(seconds), timebase_(timebase) {}

    bool IsOver() { return (left_ -= Time::Delta(timebase_)) <= kRounding; }

private:
    /// So that three frames of a sixtieth make 0.05 s, though their floats add up to a hair less.
    static constexpr double kRounding = 1e-6;

    double left_;
    Timebase timebase_;
};

inline Seconds RealSeconds(float seconds) {
    return Seconds(seconds, Timebase::Real);
}

/// Takes no frame when the test holds already. The test lives inside the sequence, so it may capture by reference.
template <class Test>
class Until : public Wait<Until<Test>> {
public:
    explicit Until(Test test) : test_(std::move(test)) {}

    bool IsOver() { return static_cast<bool>(test_()); }
    bool await_ready() { return IsOver(); }

private:
    Test test_;
};

template <class Test>
auto While(Test test) {
    return Until([test = std::move(test)] { return !test(); });
}

/// Runs `action` after a delay: `StartSequence(After(0.2f, [this] { Refresh(); }))`. The sequence ends with the
/// component that starts it, so this is the one callback that may capture that component's `this`.
template <class Action>
Sequence After(float seconds, Action action, Timebase timebase = Timebase::Game) {
    co_await Seconds(seconds, timebase);
    action();
}

}  // namespace lark
