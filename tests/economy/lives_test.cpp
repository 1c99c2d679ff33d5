/*
 * Checks how lives are spent, come back with time, are given beyond the slots or turn unlimited,
 * and what of that survives a change of scene. Lose spends lives through the profile's life task,
 * and Shown reads the result back as one string of count, slots and countdown. Play lets time pass
 * frame by frame under a living component; StayAway lets it pass with none in the scene, so the
 * next Enter has to work it out from the stored values. A wait lasts 30 minutes.
 */
#include <gmock/gmock.h>

#include "core/locator.h"
#include "economy/lives/lives_manager.h"
#include "economy/rewards/grant.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "platform/store.h"
#include "profile/current_user.h"
#include "support/game_fixture.h"

namespace lark {
namespace {

using namespace std::chrono_literals;
using platform::Store;

class Lives : public GameFixture {
protected:
    static LivesManager& lives() { return *Locator::Get<LivesManager>(); }

    /// Up to the first frame, at which the lives that came back meanwhile are counted.
    void Enter(const std::string& settings = {}) {
        LoadScene(R"(<Use template="shell/services"><Edit path="LivesKeeper"><LivesManager><AdvancedSettings )" +
                  settings + "/></LivesManager></Edit></Use>");
        engine().Update();
    }

    // The empty scene takes the component away before the clock moves, so no frame sees the time
    // go by. The return is a plain Enter, so settings given to an earlier Enter are gone.
    void StayAway(std::chrono::seconds span) {
        LoadScene("");
        clock().Advance(span);
        Enter();
    }

    // A frame for each second lets the countdown run as in play instead of meeting one great leap
    // of the clock.
    void Play(std::chrono::seconds span) {
        for (auto played = 0s; played < span; ++played) {
            clock().Advance(1s);
            engine().Update();
        }
    }

    /// The count is the profile's copy, which is what the rest of the game reads.
    static std::string Shown() {
        CurrentUser& user = CurrentUser::main();
        return fmt::format("{}/{} {}", user[ItemID::life], user[ItemID::lifeslot], lives().RemainingTimeString());
    }

    static void Lose(int count) {
        for (int i = 0; i < count; ++i) CurrentUser::main().lifeSystem.BurnLife();
    }
};

TEST_F(Lives, RunOutAndComeBackOneByOne) {
    Enter();
    EXPECT_EQ(Shown(), "5/5 Full");
    Lose(1);
    EXPECT_EQ(Shown(), "4/5 30:00");
    Play(10min);
    // A loss during a wait must not start it again: four more lives go and the countdown stays at
    // 20:00. Of the 21 minutes played below, 20 finish this wait and one comes off the next, hence
    // 29:00.
    Lose(4);
    EXPECT_EQ(Shown(), "0/5 20:00");
    EXPECT_EQ(CurrentUser::main().lifeSystem.GetTimer(), "00:20:00");
    EXPECT_FALSE(lives().ConsumeLife());
    Play(21min);
    EXPECT_EQ(Shown(), "1/5 29:00");
    lives().GiveLives(4);
    EXPECT_EQ(Shown(), "5/5 Full");
}

TEST_F(Lives, TheProfilesLifeTaskReadsAndBurnsThroughTheComponentItFound) {
    Enter();
    LifeSystemTask& task = CurrentUser::main().lifeSystem;
    EXPECT_TRUE(task.IsFull());
    task.BurnLife();
    Play(6min);
    EXPECT_EQ(task.GetTimer(), "00:24:00");
    EXPECT_FLOAT_EQ(task.GetLifeProgression(), 0.2f);

    lives().GiveInifinite(90);
    task.BurnLife();
    EXPECT_EQ(Shown(), "5/5 01:30:00");
    EXPECT_EQ(task.GetTimer(), "01:30:00");
}

TEST_F(Lives, GivenLivesFillUpToTheMaximumAndNothingBeyond) {
    Enter();
    lives().GiveLives(2);
    EXPECT_EQ(Shown(), "5/5 Full");
    Lose(1);
    lives().GiveLives(3);
    EXPECT_EQ(Shown(), "5/5 Full");
    EXPECT_EQ(lives().SecondsToNextLife(), 0);
    Lose(3);
    lives().GiveLives(1);
    EXPECT_EQ(Shown(), "3/5 30:00");

    lives().GiveInifinite(60);
    EXPECT_TRUE(lives().ConsumeLife());
    lives().GiveOneLife();
    StayAway(2h);
    EXPECT_EQ(Shown(), "5/5 Full");
}

TEST_F(Lives, LivesAScreenShowedAsGivenAreKeptAndSpentFirstWithoutACountdown) {
    Enter();
    const ItemAmount two[]{{ItemID::life, 2}};
    // Grant goes past the slots where GiveLives stops at them: 5 and 2 make 7. FillLives does not
    // cut the surplus back, and a wait starts when a loss takes the count below five.
    Grant(two);
    EXPECT_EQ(Shown(), "7/5 Full");
    Lose(1);
    StayAway(1h);
    lives().FillLives();
    EXPECT_EQ(Shown(), "6/5 Full");
    Lose(2);
    EXPECT_EQ(Shown(), "4/5 30:00");

    // Unlimited lives fill the slots; a gift during them outlasts them.
    lives().GiveInifinite(60);
    const ItemAmount one[]{{ItemID::life, 1}};
    Grant(one);
    StayAway(2h);
    EXPECT_EQ(Shown(), "6/5 Full");
    lives().AddLifeSlots(1, false);
    EXPECT_EQ(Shown(), "6/6 Full");
}

TEST_F(Lives, TheTimesAreStoredAsTicksOfTheLocalClock) {
    RunScript("zone +2h");
    // With a zone two hours off, ticks read as UTC would miss the start of the wait by two hours;
    // read as local time they leave 20 of the 30 minutes.
    const auto tenMinutesAgo = DateTime::Now() - 10min;
    Store::Get().SetInt("Brisolt.Common.Lives", 3);
    Store::Get().SetString("Brisolt.Common.LivesRecoveryTime", std::to_string(tenMinutesAgo.ticks));
    Enter();
    EXPECT_EQ(Shown(), "3/5 20:00");

    lives().FillLives();
    Lose(1);
    EXPECT_EQ(Store::Get().GetString("Brisolt.Common.LivesRecoveryTime"), std::to_string(DateTime::Now().ticks));
}

TEST_F(Lives, AnAbsenceCountsOnceHoweverItComesAbout) {
    Enter();
    // The same 70 minutes pass with no component, while the game is paused, and between two
    // frames. Each way must bring two lives for 60 minutes and take ten off the next wait; the
    // frames run afterwards turn 20:00 into 19:59.
    const std::function<void()> absences[] = {
        [&] { StayAway(70min); },
        [&] { RunScript("pause\n clock +70m\n resume"); },
        [&] { RunScript("clock +70m"); },
    };
    for (const auto& beAway : absences) {
        SCOPED_TRACE(&beAway - absences);
        lives().FillLives();
        Lose(3);
        beAway();
        RunFrames(3);
        EXPECT_EQ(Shown(), "4/5 19:59");
    }
    StayAway(200min);
    EXPECT_EQ(Shown(), "5/5 Full");
}

TEST_F(Lives, ACatchUpStartsTheNextWaitAndWhatItLeftOverOnlyShortensItsCountdown) {
    Enter();
    Lose(3);
    StayAway(70min);
    EXPECT_EQ(Shown(), "4/5 20:00");
    Play(5min);
    // The catch-up made its own moment the start of the next wait, and the ten minutes left over
    // merely shortened the countdown. The resume counts from that start again: 30 minutes less 5
    // and 1 is 24:00, and the frames make it 23:59.
    RunScript("pause\n clock +1m\n resume");  // Its commands take a frame each.
    EXPECT_EQ(Shown(), "4/5 23:59");

    // A gift starts the wait again for the next scene, while this one's countdown runs on.
    Lose(1);
    lives().GiveOneLife();
    EXPECT_EQ(Shown(), "4/5 23:59");
    StayAway(1min);
    EXPECT_EQ(Shown(), "4/5 29:00");
}

TEST_F(Lives, UnlimitedPeriodsAddUpAndAnOldOneLeavesNothingBehind) {
    Enter();
    Lose(2);
    lives().GiveInifinite(24 * 60);
    lives().GiveInifinite(60);
    EXPECT_TRUE(lives().ConsumeLife());
    EXPECT_EQ(Shown(), "5/5 25:00:00");
    StayAway(24h);
    EXPECT_EQ(Shown(), "5/5 00:00");  // An hour or less shows only its minutes and seconds.
    Play(1s);
    EXPECT_EQ(Shown(), "5/5 59:59");

    // Two hours outlast the rest of the old period. The 90 minutes given next must start from now:
    // once they are played a loss counts again, which it would not if old time had been added.
    StayAway(2h);
    lives().GiveInifinite(90);
    Enter(R"(SimpleHourFormat="true")");
    EXPECT_EQ(Shown(), "5/5 >2 hr");
    Play(90min);
    Lose(1);
    EXPECT_EQ(Shown(), "4/5 30:00");
}

TEST_F(Lives, ANewSlotStartsEmptyUnlessItIsFilled) {
    Enter();
    // Nine hours at full lives earn nothing for a slot added later; its wait starts at 30:00.
    StayAway(9h);
    lives().AddLifeSlots(1, false);
    EXPECT_EQ(Shown(), "5/6 30:00");
    lives().SetLifeSlots(8, true);
    Enter();
    EXPECT_EQ(Shown(), "8/8 Full");
}

TEST_F(Lives, AllOrNothingWaitsForTheLastLife) {
    Enter(R"(AllOrNothing="true")");
    // With one life left, 31 minutes bring none; after the last is lost, one wait brings all five.
    Lose(4);
    Play(31min);
    EXPECT_EQ(lives().Lives(), 1);
    Lose(1);
    Play(30min);
    EXPECT_EQ(lives().Lives(), 5);
}

TEST_F(Lives, BadStoredValuesAndTwinsDoNoHarm) {
    Store::Get().SetInt("Brisolt.Common.Lives", 2);
    Store::Get().SetString("Brisolt.Common.LivesRecoveryTime", "yesterday");
    // Twenty nines do not fit into a 64-bit number, so although the 60 minutes beside it are
    // readable there is no unlimited period to resume. The unreadable recovery time makes the wait
    // start anew at 30:00.
    Store::Get().SetString("Brisolt.Common.InfiniteLivesStartTime", "99999999999999999999");
    Store::Get().SetInt("Brisolt.Common.InfiniteLivesMinutes", 60);
    Enter();
    EXPECT_EQ(Shown(), "2/5 30:00");

    auto& twin = Object::Create("Twin").Add<LivesManager>();
    twin.FillLives();
    twin.object().Destroy();
    // The stored 2 shows that neither the twin's refill nor the negative count was written.
    lives().SetLives(-1, 5);
    EXPECT_EQ(Store::Get().GetInt("Brisolt.Common.Lives"), 2);
}

TEST_F(Lives, GivenLivesStopAtTheLargestCountThatADamagedStoreCanHold) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    Store::Get().SetInt("Brisolt.Common.Lives", kLargest);
    Enter();
    // One more would overflow an int, so the count must stop here; the second half tries the same
    // through GiveLives, with two lives from one below the limit.
    lives().GiveShownLives(1);
    EXPECT_EQ(lives().Lives(), kLargest);

    lives().SetLives(kLargest - 1, kLargest);
    lives().GiveLives(2);
    EXPECT_EQ(lives().Lives(), kLargest);
}

TEST_F(Lives, SceneButtonsSetTheLivesAndNoSchedulerIssuesANotice) {
    // The literal needs its own delimiter because the bracket after SetLives(2 7 is followed by a
    // quote, which would end a plain raw string.
    LoadScene(R"scene(<Use template="shell/services"/>
                 <Object name="Cheat"><Button onClick="LivesKeeper:LivesManager.SetLives(2 7)"/></Object>)scene");
    engine().Update();
    Named("Cheat").Require<Button>().onClick.Invoke();
    EXPECT_EQ(Shown(), "2/7 00:00");

    using namespace Brisolt::Common::Quillmoor::LocalNotifications;
    std::vector<std::string> lines;
    // Subscribed before the schedulers are built, so any line from a constructor is caught as
    // well; ElementsAre then fixes both the number and the order of the lines.
    const Log::Subscription listener([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    const NotificationSettingsStruct settings{.ConsoleDebugging = false};
    AndroidNotificationScheduler(&settings).ScheduleNotification(60);
    IosNotificationScheduler ios(&settings);
    ios.ScheduleNotification(60);
    UnknownPlatformNotificationScheduler(&settings).ScheduleNotification(60);
    EXPECT_THAT(lines,
                testing::ElementsAre(testing::StartsWith("Cannot use AndroidNotificationScheduler to schedule "
                                                         "notifications because the symbol ANDROID_NOTIFICATIONS "
                                                         "is not defined. "),
                                     testing::StartsWith("Cannot use AndroidNotificationScheduler"),
                                     testing::EndsWith("the target platform is not iOS."),
                                     testing::EndsWith("the target platform is not iOS."),
                                     testing::EndsWith("the target platform is not iOS"),
                                     "Notification won't be scheduled because the target platform is not "
                                     "supported."));
    EXPECT_EQ(IosNotificationScheduler::notificationOptions.at("Brisolt.Quillmoor"), "");
    EXPECT_THROW(UnknownPlatformNotificationScheduler(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace lark
