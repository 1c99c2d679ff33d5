/*
 * Runs the life displays and the older life givers in small scenes and checks what they show and
 * pay as lives go, come back or turn unlimited. The hearts, sprites, button and debugger follow
 * the shared lives component, while the older givers work on the profile's own life count. Waits
 * pass on the fixture's clock, moved by scripts or by running frames, and the results are read
 * afterwards.
 */
#include "economy/lives/life_displays.h"

#include "app/labels/item_counter.h"
#include "core/locator.h"
#include "economy/lives/daily_reward.h"
#include "economy/lives/lives_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "profile/current_user.h"
#include "support/game_fixture.h"

namespace lark {
namespace {

class LifeDisplays : public GameFixture {
protected:
    /// The older givers, with no lives component to take the count back.
    void EnterWith(int lives, const std::string& giver) {
        LoadScene(R"(<Use template="profile/keeper"/><Object name="Clock"><TimeManager/></Object>
                     <Object name="A"><Text/></Object><Object name="B"><Text/></Object>
                     <Object name="C"><Text/><Image/><Button/></Object>
                     <Object name="Giver">)" +
                  giver + "</Object>");
        // Set after the load and before the frames, so the giver meets this count as it starts up:
        // a DailyReward entered with 1 on a new day has made it 5 by the fifth frame.
        CurrentUser::main().Set(ItemID::life, lives);
        RunFrames(5);
    }

    static std::string Daily(std::string_view cycle) {
        return fmt::format(
            R"(<DailyReward livesText="A" timeLabel="B" fullText="C" timerButton="C" _progress="C" {}/>)", cycle);
    }

    static int Lives() { return CurrentUser::main()[ItemID::life]; }
};

TEST_F(LifeDisplays, HeartsAndSpritesFollowTheLivesComponent) {
    AddResource("templates/dot.xml", "<Template/>");
    LoadScene(R"(<Use template="shell/services"><Edit path="LivesKeeper">
                   <LivesManager OnLivesChanged="Dots:LivesNumberSpriteDisplay.OnLivesChanged"
                                 OnMaxLivesChanged="Dots:LivesNumberSpriteDisplay.OnMaxLivesChanged"/>
                 </Edit></Use>
                 <Use template="lives/hearts"/>
                 <Object name="Dots"><LivesNumberSpriteDisplay lifeTemplate="@dot" infiniteTemplate="@dot"/></Object>)");
    LivesManager& lives = *Locator::Get<LivesManager>();
    lives.ConsumeLife();
    lives.ConsumeLife();
    // Three of five lives are left and 15 of the 30 minutes for the next one pass, so the fourth
    // heart is half opaque and the fifth is still at 0.
    RunScript("wait 1\n clock +15m");

    const auto alpha = [](const char* heart) { return Named(heart).FindChild("Full")->Require<Image>().color.a; };
    EXPECT_EQ(alpha("Heart3"), 1);
    EXPECT_NEAR(alpha("Heart4"), 0.5, 0.01);
    EXPECT_EQ(alpha("Heart5"), 0);
    EXPECT_FALSE(Named("Heart6").IsActive());

    const auto dots = [] {
        std::string shown;
        for (const Object& dot : Named("Dots").children()) shown += dot.IsActive() ? dot.name[0] : '-';
        return shown;
    };
    EXPECT_EQ(dots(), "--LLL");  // Each life that goes hides the first one shown.
    lives.SetLifeSlots(6, true);
    ItemCounter::RefreshAll();  // As the store does after a purchase.
    EXPECT_EQ(dots(), "LLLLLL");
    EXPECT_TRUE(Named("Heart6").IsActive());
    lives.GiveInifinite(1);
    EXPECT_EQ(dots(), "------I");
}

TEST_F(LifeDisplays, NewLivesManagerGivesOneLifeAWaitAndStopsAtFive) {
    EnterWith(2, R"(<NewLivesManager livesText="A" textTimer="B"/>)");
    // A round of 5.1 s is just long enough for one life; the fourth round checks that the count
    // then stays at five.
    for (const int lives : {3, 4, 5, 5}) {
        RunSeconds(5.1f);
        EXPECT_EQ(Lives(), lives);
    }
}

TEST_F(LifeDisplays, DailyRewardPaysEachCycleOnceAndRefillsOnANewDayUntilItIsClaimed) {
    // Noon keeps the 25 minutes inside one day, and the day after is 1 April, so the new day must
    // be noticed across the end of a month too.
    RunScript("clock 2027-03-31T12:00");
    EnterWith(0, Daily(R"(minutes="10")"));
    // Two whole cycles of ten minutes fit into 25 and pay a life each; the five minutes over pay
    // nothing.
    RunScript("clock +25m\n wait 1");
    EXPECT_EQ(Lives(), 2);

    RunScript("clock +1d\n wait 1");
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(Named("B").Require<Text>().text, "CLAIM REWARD");
    // The day that its cycle began is kept until the next claim, so every start of the new day refills.
    EnterWith(1, Daily(R"(minutes="10")"));
    EXPECT_EQ(Lives(), 5);
    CurrentUser::main().Set(ItemID::life, 1);
    // The claim adds one life to the 1 just set and ends the refills for this day, so the last
    // entry keeps its 1.
    Scenes::Find<DailyReward>()->rewardClicked();
    RunFrames(2);
    EXPECT_EQ(Lives(), 2);
    EnterWith(1, Daily(R"(minutes="10")"));
    EXPECT_EQ(Lives(), 1);
}

TEST_F(LifeDisplays, DailyRewardTakesACycleOfZeroMinutes) {
    EnterWith(0, Daily(R"(hours="1" minutes="0")"));
    RunScript("clock +2h5m\n wait 1");
    EXPECT_EQ(Lives(), 2);
}

TEST_F(LifeDisplays, AButtonHidesAtFullLivesAndOneDebuggerOutlivesItsScene) {
    const std::string scene = R"(<Use template="shell/services"/>
        <Object name="Debugger"><LifeDebugger userLives="./User" assetLives="./Asset"/>
          <Object name="User"><Text/></Object><Object name="Asset"><Text/></Object>
        </Object>)";
    LoadScene(scene);
    Locator::Get<LivesManager>()->ConsumeLife();
    // The lost life carries over into this scene, which brings a debugger of its own; one of the
    // two must go, and the one left must show 4 of 5.
    LoadScene(scene + R"(<Object name="Refill"><LivesHideButton LM="LivesKeeper"/></Object>)");
    RunFrames(2);
    EXPECT_EQ(Scenes::FindAll<LifeDebugger>().size(), 1u);
    EXPECT_EQ(LifeDebugger::instance->userLives->text, "CurrentUser : 4 / 5");
    EXPECT_EQ(LifeDebugger::instance->assetLives->text, "AssetLives : 4 / 5");

    auto& button = Named("Refill").Require<LivesHideButton>();
    EXPECT_TRUE(button.object().IsActive());
    Locator::Get<LivesManager>()->FillLives();
    button.LiveChange();
    EXPECT_FALSE(button.object().IsActive());
}

}  // namespace
}  // namespace lark
