/*
 * Exercises the two timers that run on game time, one that limits access and one that waits for a
 * lasting condition.
 */
#include "core/delayed_access.h"
#include "core/wait_with_delay.h"
#include "support/engine_fixture.h"

namespace lark {
namespace {

using TimingTest = EngineFixture;

Sequence WaitForCalm(const bool* calm) {
    co_await WaitWithDelay(1, [&] { return *calm; });
}

TEST_F(TimingTest, AccessIsGrantedOnceInEachDelay) {
    DelayedAccess access(3);
    EXPECT_TRUE(access.GetAccess());
    RunSeconds(2.9f);
    EXPECT_FALSE(access.GetAccess());
    RunSeconds(0.2f);
    EXPECT_TRUE(access.GetAccess());
}

TEST_F(TimingTest, AFlickerRestartsTheDelay) {
    bool calm = true;
    Sequence waiting = WaitForCalm(&calm);
    int frames = 0;
    for (; waiting.Step(); ++frames) {
        // The condition fails for one frame, the 50th, so the second of 60 frames starts over and
        // the wait ends near frame 111.
        calm = frames != 49;
        RunFrames();
    }
    EXPECT_NEAR(frames, 50 + 61, 1);
}

}  // namespace
}  // namespace lark
