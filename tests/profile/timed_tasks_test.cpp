/*
 * Moves a test clock by hours and days and checks what depends on the time: TrueTime itself, the
 * tasks scheduled on it, and the profile's daily spin, rewarded spin and unlimited lives. Pass
 * lets game time go by, whereas setting the clock alone imitates a player who changes the device's
 * time. EnterScene and LoadScene mark the points at which the game takes its bearings anew.
 */
#include "engine/scene/scenes.h"
#include "platform/settings.h"
#include "profile/ports.h"
#include "profile/user_utils.h"
#include "support/profile_fixture.h"

namespace lark {
namespace {

using namespace std::chrono_literals;

/// The clock starts at noon UTC.
using TimedTasks = ProfileFixture;

TEST_F(TimedTasks, TrustedTimeIgnoresTheDeviceClockDuringAScene) {
    clock().SetUtcOffset(2h);
    EnterScene();
    const DateTime start = TrueTime::Now();
    clock().SetUtcNow(clock().UtcNow() + 72h);
    clock().SetUtcOffset(5h);
    Time::SetScale(0);
    Pass(10min);
    // Two hours is the offset from when the scene was entered. The later change to five, the jump
    // of 72 hours and the stopped time scale leave no trace, and the ten minutes that passed are
    // added.
    EXPECT_EQ(TrueTime::NowLocal() - start, 2h + 10min);
    EXPECT_EQ(user()[ItemID::spin], 0);
}

TEST_F(TimedTasks, TrustedTimeCountsAnAbsenceOnceWhenTheGameComesBackToANewScene) {
    EnterScene();
    Scenes::Load("Test");
    Pass(3h);
    // The long frame itself reports the three hours. If the new scene took the time afresh and
    // this delta were added as well, Now would run three hours ahead.
    ASSERT_EQ(Time::RealDelta(), 3 * 3600);
    EXPECT_EQ(TrueTime::Now(), DateTime::UtcNow());
    Pass(1min);
    EXPECT_EQ(TrueTime::Now(), DateTime::UtcNow());
}

/// Due the moment it starts, and done after one run.
class DueAtOnce final : public ScheduledTask {
public:
    DueAtOnce() : ScheduledTask("due at once") {}
    int runs = 0;

private:
    // Due at the very time it is given; clearing nextCall ends it after one run.
    std::optional<NextCall> OnStart(DateTime time) override {
        return NextCall{[this] {
                            ++runs;
                            nextCall.reset();
                        },
                        time};
    }
};

TEST_F(TimedTasks, TasksWaitUntilTheTimeIsKnown) {
    // With a blank list of servers the time stays unknown, however often a scene is entered.
    platform::Settings::Get().Set("time.trusted_servers", " ");
    EnterScene();
    EnterScene();
    DueAtOnce due;
    TrueTime::Schedule(due);
    EXPECT_THROW(TrueTime::Now(), std::logic_error);
    EXPECT_EQ(user().dailySpin.GetTimer(), "...");

    platform::Settings::Get().Set("time.trusted_servers", "one");
    ASSERT_TRUE(RunUntil(TrueTime::IsKnown));
    // From noon to eight the next morning is 20 hours. The seconds are left open, as learning the
    // time takes a while.
    EXPECT_TRUE(user().dailySpin.GetTimer().starts_with("19:59:"));
    // In the very frame that learnt the time, and only once.
    EXPECT_EQ(due.runs, 1);
    RunFrames(2);
    EXPECT_EQ(due.runs, 1);
}

TEST_F(TimedTasks, TheDailySpinComesOnceEachMorningHoweverLongThePlayerWasAway) {
    EnterScene();
    user().Save();
    // Held to the end, so that a second profile object exists when the spin falls due; the count
    // must still be 1.
    const auto secondReading = UserUtils::ReadProfileFromDevice();
    Pass(20h - 1s);
    EXPECT_EQ(user().dailySpin.GetTimer(), "00:00:01");
    Pass(1s);
    EXPECT_EQ(user().dailySpin.GetTimer(), "24:00:00");
    RunFrames(3);
    EXPECT_EQ(user()[ItemID::spin], 1);

    LoadScene("");
    Pass(5 * 24h + 1h);
    EnterScene();
    EnterScene();
    // Five days away bring one more spin, not five.
    EXPECT_EQ(user()[ItemID::spin], 2);
}

TEST_F(TimedTasks, AnotherTimeZoneDoesNotBringTheDailySpinForward) {
    clock().SetUtcOffset(1h);
    EnterScene();
    user().Save();
    clock().SetUtcOffset(3h);
    EnterScene();
    // The spin was set for 08:00 at one hour ahead of UTC. That is 07:00 UTC, 10:00 at three hours
    // ahead, and 19 hours from noon UTC.
    EXPECT_EQ(user().dailySpin.nextFreeSpin->ToString(), "03/11/2027 10:00:00");
    EXPECT_EQ(user().dailySpin.GetTimer(), "19:00:00");
}

TEST_F(TimedTasks, AVideoPaysOneSpinEvenAfterASceneChangeAndThenRestsFourHours) {
    std::function<void()> reward;
    profile_ports::readyRewardedAds.Connect([] { return 1; });
    // Holds the reward back, so that the scene can change before it is paid.
    profile_ports::showRewardedAd.Connect([&](std::function<void()> given) { reward = std::move(given); });
    EnterScene();
    user().rewardedSpin.Get();
    EnterScene();
    reward();
    EnterScene();
    EXPECT_EQ(user()[ItemID::spin], 1);
    Pass(4h - 1s);
    EXPECT_FALSE(user().rewardedSpin.IsAvailable());
    Pass(1s);
    EXPECT_TRUE(user().rewardedSpin.IsAvailable());
}

TEST_F(TimedTasks, UnlimitedHoursOpenTheGateUntilTheyEnd) {
    EnterScene();
    user().Set(ItemID::life, 0);
    user().lifeSystem.SetUnlimitedLives(26);
    EnterScene();
    // The hours are not folded into days.
    EXPECT_EQ(user().lifeSystem.GetTimer(), "26:00:00");
    EXPECT_TRUE(user().lifeSystem.HasLife());
    Pass(26h);
    EXPECT_FALSE(user().lifeSystem.HasLife());
    EXPECT_FALSE(UserUtils::ReadProfileFromDevice()->lifeSystem.unlimitedLivesEnd);
}

TEST_F(TimedTasks, ADeviceClockSetBackDoesNotLengthenUnlimitedHours) {
    EnterScene();
    user().Set(ItemID::life, 0);
    user().lifeSystem.SetUnlimitedLives(1);
    LoadScene("");
    // Measured against this clock, the one hour would grow by 30 days.
    clock().SetUtcNow(clock().UtcNow() - 30 * 24h);
    EnterScene();
    EXPECT_EQ(user().lifeSystem.GetTimer(), "01:00:00");
    Pass(2h);
    EXPECT_FALSE(user().lifeSystem.HasLife());
}

TEST_F(TimedTasks, WithoutALivesComponentTheLifeTimerCountsToTheNextLifeTime) {
    EnterScene();
    user().Set(ItemID::life, 3);
    EnterScene();
    Pass(1s);
    // The next life takes 30 minutes, of which one second has gone.
    EXPECT_EQ(user().lifeSystem.GetTimer(), "00:29:59");
    EXPECT_FALSE(user().lifeSystem.IsFull());
}

}  // namespace
}  // namespace lark
