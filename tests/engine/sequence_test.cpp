/*
 * Runs coroutines on an Actor and checks when they advance, what ends them and how they pass on
 * values and errors. A sequence is either started on its component, which then steps it with the
 * engine's frames, or stepped by hand. The Actor's counters record progress: count for steps,
 * ended for whatever a test needs as a second mark. Waits for frames, fixed steps, game time, real
 * time, other sequences and outside replies are covered.
 */
#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/scene/description.h"
#include "engine/sequence/pending.h"
#include "support/engine_fixture.h"

namespace lark {
namespace {

enum class Signal { Low, High };

struct Actor : Component {
    // A shared_ptr given a deleter calls it even for a null pointer, so the guard reports the end
    // although the loop itself never returns.
    Sequence Count() {
        // Counts the end of the coroutine's frame, which destroys it.
        const auto guard = std::shared_ptr<void>(nullptr, [this](void*) { ++ended; });  // NOLINT(*DeadStores)
        while (true) {
            ++count;
            co_await NextFrame();
        }
    }

    // Destroying the owner does not cut the running step short: it goes on to its next wait and is
    // not resumed from there. The result goes through a pointer because the Actor does not outlast
    // the object.
    Sequence DestroyOwner(int* steps) {
        co_await NextFrame();
        object().Destroy();
        *steps = ++count;
        co_await NextFrame();
        *steps = -1;
    }

    // The yielded signal passes out through whoever awaits this, while the returned number becomes
    // the value of the co_await.
    SequenceOf<int> Answer(bool fail) {
        co_yield Signal::High;
        co_await Seconds(0.05f);
        if (fail) throw std::runtime_error("no answer");
        co_return 42;
    }

    // If the answer throws, the exception passes through here too: count stays as it was and Low
    // is never yielded.
    Sequence Ask(bool fail) {
        count = co_await Answer(fail);
        co_yield Signal::Low;
    }

    /// Counts its steps, and the steps that see a press begin.
    Sequence Watch() {
        // The wait stands in the loop's advance, so the first step is counted at the start, before
        // any frame has passed.
        for (;; co_await NextFrame()) {
            ++count;
            if (Input::PointerWentDown()) ++presses;
        }
    }

    /// Counts fixed steps, and the frame waits in between.
    Sequence CountFixedSteps() {
        while (true) {
            ++count;
            co_await NextFixedStep();
            if (count % 2 == 0) {
                ++ended;
                co_await NextFrame();
            }
        }
    }

    Sequence Follow(Running first, Pending<int> reply) {
        co_await first;
        count = co_await reply;
    }

    int count = 0;
    int ended = 0;
    int presses = 0;
};

class SequenceRules : public EngineFixture {
protected:
    // The fixture's base is built before this member is initialised, so the engine is there when
    // the object is created.
    Actor& actor = Object::Create("Stage").Add<Actor>();
};

TEST_F(SequenceRules, RunOnWhileDisabledAndStopWhenDeactivated) {
    const Running running = actor.StartSequence(actor.Count());
    // Starting runs the sequence at once up to its first wait.
    EXPECT_EQ(actor.count, 1);
    actor.SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(actor.count, 3);

    actor.object().SetActive(false);
    EXPECT_EQ(actor.ended, 1);
    // Deactivating has destroyed the coroutine, and coming back does not start it again.
    actor.object().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(actor.count, 3);
    EXPECT_FALSE(running.IsRunning());
}

TEST_F(SequenceRules, OneStartedToOutliveInactivityRunsOnUntilItsObjectIsDestroyed) {
    const Running lasting = actor.StartSequenceOutlivingInactivity(actor.Count());
    const Running plain = actor.StartSequence(actor.Count());
    actor.object().SetActive(false);
    RunFrames(2);
    EXPECT_TRUE(lasting.IsRunning());
    EXPECT_FALSE(plain.IsRunning());
    // Each start counts 1 at once; after that only the lasting one goes on, 2 + 2 = 4.
    EXPECT_EQ(actor.count, 4);

    actor.object().Destroy();
    EXPECT_FALSE(lasting.IsRunning());
}

TEST_F(SequenceRules, MayDestroyTheirOwner) {
    int steps = 0;
    actor.StartSequence(actor.DestroyOwner(&steps));
    RunFrames(3);
    // Not -1: the step after the second wait must never run.
    EXPECT_EQ(steps, 1);
}

TEST_F(SequenceRules, SteppedByHandTheyKeepTheirWaitsAndHandOverValues) {
    Sequence sequence = actor.Ask(false);
    std::string seen;
    // A frame takes a sixtieth of a second, so the wait of 0.05 seconds spans three steps that
    // yield nothing, shown as dots. Step turns false when the sequence has finished.
    for (; sequence.Step(); RunFrames()) {
        const auto signal = sequence.Yielded<Signal>();
        seen += signal ? EnumName(*signal) : ".";
    }
    EXPECT_EQ(seen, "High...Low");
    EXPECT_EQ(actor.count, 42);
}

TEST_F(SequenceRules, AnExceptionEndsOnlyItsOwnChain) {
    actor.StartSequence(actor.Ask(true));
    const Running other = actor.StartSequence(actor.Count());
    RunFrames(6);
    // The report names the component and its object. The sequence that awaited the failing one
    // ends with it, but its neighbour runs on.
    EXPECT_EQ(TakeFaults(), "Actor on Stage: no answer\n");
    EXPECT_TRUE(other.IsRunning());
}

TEST_F(SequenceRules, SeveralStepsAFrameRunOnlyGameTimeFasterAndSeeAPressOnce) {
    actor.StartSequence(actor.Watch());
    const int steps = actor.count;
    const double game = Time::Now();
    const double real = Time::RealNow();
    Engine::SetStepsPerFrame(3);
    display().Post({.kind = platform::DisplayEvent::Kind::PointerDown, .position = {400, 160}});
    RunFrames(2);
    Engine::SetStepsPerFrame(1);

    // Two frames of three steps advance game time six times and real time twice. The press is
    // shown to one step only, or it would count three times.
    EXPECT_EQ(actor.count - steps, 6);
    EXPECT_NEAR(Time::Now() - game, 6.0 / 60, 1e-6);
    EXPECT_NEAR(Time::RealNow() - real, 2.0 / 60, 1e-6);
    EXPECT_EQ(actor.presses, 1);
}

TEST_F(SequenceRules, AFixedStepWaitIsOverAtEachFixedStepWhateverTheFrameRate) {
    actor.StartSequence(actor.CountFixedSteps());
    // A tenth of a second is five fixed steps, and the frame wait between each pair takes the rest of a frame.
    clock().Advance(std::chrono::milliseconds(100));
    engine().Update();
    // The start counts 1 and the first fixed step 2. The second finds an even count and waits for
    // the frame, letting the remaining three pass; the frame then brings 3.
    EXPECT_EQ(actor.count, 3);
    EXPECT_EQ(actor.ended, 1);
}

TEST_F(SequenceRules, WaitForRealTimeTweensAndCallbacksWhileTheGameStands) {
    Time::SetScale(0);
    const Pending<int> reply;
    const Running move =
        actor.StartSequence(MoveTo(actor.object(), {3, 4}, {.seconds = 1, .timebase = Timebase::Real}));
    actor.StartSequence(actor.Follow(move, reply));
    actor.StartSequence(After(0.1f, [this] { actor.ended = 1; }));
    // The reply arrives before anyone waits for it and must be kept. Follow holds a copy, so
    // copies share one answer.
    reply.Callback()(7);

    // Half of the real second brings the move halfway, y = 2, and Follow still waits for it. After
    // counts game time, which stands still, so its callback does not run at all.
    RunSeconds(0.5f);
    EXPECT_NEAR(actor.transform().position.y, 2, 0.01);
    EXPECT_EQ(actor.count, 0);
    RunSeconds(0.6f);
    EXPECT_EQ(actor.transform().position, Vec2(3, 4));
    EXPECT_EQ(actor.count, 7);
    EXPECT_EQ(actor.ended, 0);
}

}  // namespace
}  // namespace lark
