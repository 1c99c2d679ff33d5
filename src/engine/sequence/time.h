#pragma once

#include <chrono>
#include <cstdint>

namespace lark {

/// Game time follows the time scale; real time does not.
enum class Timebase { Game, Real };

/// The frame's time, in seconds. All of it stands still during a frame.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    /// A longer frame counts as this long in game time, so that nothing leaps after a stall.
    static constexpr float kMaxDelta = 0.1f;

    static float Delta() { return delta_; }
    /// Not limited: after the game was away it is the whole absence.
    static float RealDelta() { return realDelta_; }
    static float Delta(Timebase timebase) { return timebase == Timebase::Game ? delta_ : realDelta_; }
    /// For what is seen to move: limited to `kMaxDelta` in both timebases.
    static float MotionDelta(Timebase timebase) { return Delta(timebase) < kMaxDelta ? Delta(timebase) : kMaxDelta; }

    /// Since the run began. To measure a span that decides a game, add up `Delta()`: a difference of these rounds
    /// differently early and late in a run.
    static double Now() { return now_; }
    static double RealNow() { return realNow_; }
    static double Now(Timebase timebase) { return timebase == Timebase::Game ? now_ : realNow_; }

    static int64_t Frame() { return frame_; }

    static float Scale() { return scale_; }
    /// Holds from the next frame on, also across scene loads.
    static void SetScale(float scale) { scale_ = scale; }

private:
    friend class Engine;

    /// A further step of the same frame: as long in game time, and none in real time.
    static void BeginStep() {
        ++frame_;
        realDelta_ = 0;
        now_ += delta_;
    }

    static void BeginFrame(std::chrono::duration<double> elapsed) {
        ++frame_;
        realDelta_ = static_cast<float>(elapsed.count());
        delta_ = MotionDelta(Timebase::Real) * scale_;
        realNow_ += elapsed.count();
        now_ += delta_;
    }

    /// As a new run finds it.
    static void Restart() {
        delta_ = realDelta_ = 0;
        scale_ = 1;
        now_ = realNow_ = 0;
        frame_ = 0;
    }

    static inline float delta_ = 0;
    static inline float realDelta_ = 0;
    static inline float scale_ = 1;
    static inline double now_ = 0;
    static inline double realNow_ = 0;
    static inline int64_t frame_ = 0;
};

}  // namespace lark
