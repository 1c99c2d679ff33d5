/*
 * Checks that rewards reach the profile, the device and the labels: grants, the XP bar, the flying
 * coins and star, a task's present and the surprise. The fixture starts the game in HouseOne, and
 * some tests then replace that scene with a small one. Many XP tests share a pattern: store points
 * and level, show the bar briefly, earn points, show it again and count the boosters paid. Memory
 * and device are read separately, since a grant is saved at once and a task's present is not.
 */
#include "core/locator.h"
#include "economy/lives/lives_manager.h"
#include "economy/rewards/grant.h"
#include "economy/rewards/instanciateanimation.h"
#include "economy/rewards/pig_in_a_poke_rewarder.h"
#include "economy/rewards/xp_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "house/rooms/items/item_pop_up.h"
#include "house/tasks/experience.h"
#include "house/tasks/task_reward_elements.h"
#include "match3/pieces/boosters/booster.h"
#include "match3/pieces/effects/collection_effect.h"
#include "match3/session/flow/level_rule.h"
#include "profile/current_user.h"
#include "profile/user_utils.h"
#include "support/game_fixture.h"

namespace lark {
namespace {

using platform::Store;

class Rewards : public GameFixture {
protected:
    Rewards() { StartGame("HouseOne"); }

    // Reads the device and not memory, so it shows what a restart would find.
    static int Stored(ItemID item) { return (*UserUtils::ReadProfileFromDevice())[item]; }
};

TEST_F(Rewards, GrantsAreStoredAtOnceAndLivesOutlastTheScene) {
    Locator::Get<LivesManager>()->SetLives(1, 5);
    const int coins = Stored(ItemID::coin);
    const ItemAmount pack[]{{ItemID::life, 2}, {ItemID::coin, 40}, {ItemID::lifeslot, 1}};
    // No frame or save follows the grant, so the 40 coins must be on the device when it returns.
    // Lives go from 1 to 3 and slots from 5 to 6, and both must still hold in the Menu scene.
    Grant(pack);
    EXPECT_EQ(Stored(ItemID::coin), coins + 40);
    RunScript("expect text Lives_Text 3\n scene Menu\n expect items.life = 3\n expect items.lifeslot = 6");
}

class XpBar : public Rewards {
protected:
    // The base constructor has started the house by now, so the bar that GiveKnownRewards changes
    // exists. The four boosters are zeroed so that Paid reads as a count of rewards.
    XpBar() {
        GiveKnownRewards();
        for (const ItemID item : {ItemID::glove, ItemID::firework, ItemID::tornado, ItemID::kaboom}) {
            CurrentUser::main().Set(item, 0);
        }
    }

    /// Boosters that nothing else gives in these tests: glove and firework at level 1, tornado and kaboom at 2.
    static void GiveKnownRewards() {
        const auto booster = [](std::string_view name) -> Handle<IBooster> {
            return Templates::Get(fmt::format("content/boosters/{}", name)).Require<IBooster>();
        };
        // In each pair the first is paid at the middle of the bar and the second at its end. The
        // list belongs to the bar in the scene, so it must be set again after a scene change.
        bar().ListOfLevels.Level = {{{booster("Glove"), booster("Firework")}},
                                    {{booster("Tornado"), booster("Kaboom")}}};
    }

    static XPManager& bar() { return *Scenes::Find<XPManager>(); }
    static std::array<int, 4> Paid() {
        CurrentUser& user = CurrentUser::main();
        return {user[ItemID::glove], user[ItemID::firework], user[ItemID::tornado], user[ItemID::kaboom]};
    }
    // Hides the one-argument Stored of the base class. An empty shown deletes ShownUpgrade,
    // because a missing key is a case of its own: the bar then does not run.
    static void Stored(float points, float level, std::optional<int> shown) {
        Store::Get().SetFloat("CurrentXP", points);
        Store::Get().SetFloat("CurrentXPLevel", level);
        if (shown)
            Store::Get().SetInt("ShownUpgrade", *shown);
        else
            Store::Get().DeleteKey("ShownUpgrade");
    }
    /// Opens the task window for that long, then shuts it.
    void Show(float seconds) {
        Named("TaskWindow").SetActive(true);
        RunSeconds(seconds);
        Named("TaskWindow").SetActive(false);
    }
};

TEST_F(XpBar, FreshSettingsAreStoredAndShowNothing) {
    for (const char* key : {"CurrentXP", "CurrentXPLevel", "ShownUpgrade"}) Store::Get().DeleteKey(key);
    Show(2);
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(Store::Get().GetFloat("CurrentXP", -1), 0);
    EXPECT_EQ(Store::Get().GetFloat("CurrentXPLevel", -1), 1);
    EXPECT_FALSE(Store::Get().HasKey("ShownUpgrade"));
    EXPECT_EQ(Paid(), (std::array{0, 0, 0, 0}));
}

TEST_F(XpBar, TheMiddleRewardIsPaidOncePassingTheMiddleEvenWhenTheBarIsShutThere) {
    Stored(40, 1, 1);
    // This short showing brings the bar to the 40 stored points; the 30 earned then make the next
    // one run from 40 to 70, across the middle at 50.
    Show(0.1f);
    experience::Earn(30);
    // Shut at once when it is past the middle, then shown again: the bar goes on from there.
    Named("TaskWindow").SetActive(true);
    while (bar().SliderBar->value <= 50) RunSeconds(0.02f);
    Named("TaskWindow").SetActive(false);
    EXPECT_EQ(Paid(), (std::array{1, 0, 0, 0}));
    Show(2);
    EXPECT_EQ(Paid(), (std::array{1, 0, 0, 0}));
    EXPECT_EQ(Store::Get().GetFloat("CurrentXPLevel"), 1);
    EXPECT_EQ(Store::Get().GetInt("ShownUpgrade"), 1);

    // A bar in the next scene starts at 0, and runs past the middle again.
    experience::Earn(20);
    RunScript("scene HouseOne\n wait 1");
    // The new scene's bar has its own list; without this call a second payment could go unnoticed,
    // as Paid counts just these four boosters.
    GiveKnownRewards();
    Show(2);
    EXPECT_EQ(Paid(), (std::array{1, 0, 0, 0}));
    EXPECT_NEAR(bar().SliderBar->value, 90, 0.1f);
}

TEST_F(XpBar, AFullBarLevelsUpAndKeepsTheRestAndTheNewLevelsMiddleIsPaidInTheSameShowing) {
    Stored(90, 1, 1);
    Show(0.1f);
    experience::Earn(30);  // From above the middle: no middle reward.
    Show(2);
    EXPECT_EQ(Paid(), (std::array{0, 1, 0, 0}));
    EXPECT_EQ(Store::Get().GetFloat("CurrentXP"), 20);
    EXPECT_EQ(Store::Get().GetFloat("CurrentXPLevel"), 2);

    Stored(40, 1, 1);
    Show(0.1f);
    // 40 and 130 make 170: the glove at 50, the firework at 100, and the 70 carried over pass the
    // new level's middle for a tornado. The firework of the first half is still counted, hence 2.
    experience::Earn(130);
    Show(2);
    EXPECT_EQ(Paid(), (std::array{1, 2, 1, 0}));
    EXPECT_EQ(Store::Get().GetFloat("CurrentXP"), 70);
}

TEST_F(XpBar, ATaskThatBringsThePointsToExactlyAHundredLevelsUpInThatShowing) {
    Stored(70, 1, 1);
    Show(0.1f);
    // Exactly 100 counts as full: level 2 starts at once with 0 points and an empty bar.
    experience::Earn(30);
    Show(2);
    EXPECT_EQ(Paid(), (std::array{0, 1, 0, 0}));
    EXPECT_EQ(Store::Get().GetFloat("CurrentXPLevel"), 2);
    EXPECT_EQ(Store::Get().GetFloat("CurrentXP"), 0);
    EXPECT_EQ(bar().SliderBar->value, 0);
    EXPECT_EQ(Store::Get().GetInt("ShownUpgrade"), 1);
}

TEST_F(XpBar, PointsForTwoLevelsAreKeptForTheNextShowingNotLost) {
    // The bar levels up once a showing; whatever it reaches 100 with again waits for the next one.
    constexpr struct {
        float before, earned, stored;
        // 170 and 30 make 200: one level is taken, and the 100 left pass the middle of level 2; no
        // glove, as 170 began above the middle. 40 and 190 make 230, so 130 stay and the glove is
        // paid too.
        std::array<int, 4> paid;
    } kRuns[]{{170, 30, 100, {0, 1, 1, 0}}, {40, 190, 130, {1, 1, 1, 0}}};
    for (const auto& run : kRuns) {
        Stored(run.before, 1, 1);
        for (const ItemID item : {ItemID::glove, ItemID::firework, ItemID::tornado, ItemID::kaboom}) {
            CurrentUser::main().Set(item, 0);
        }
        Show(0.1f);
        experience::Earn(run.earned);
        Show(3);
        EXPECT_EQ(Store::Get().GetFloat("CurrentXPLevel"), 2) << run.before;
        EXPECT_EQ(Store::Get().GetFloat("CurrentXP"), run.stored) << run.before;
        EXPECT_EQ(Paid(), run.paid) << run.before;
    }
    // The next task's showing takes the level that waited.
    bar().ListOfLevels.Level.push_back(bar().ListOfLevels.Level.front());
    experience::Earn(30);
    Show(3);
    EXPECT_EQ(Store::Get().GetFloat("CurrentXPLevel"), 3);
    EXPECT_EQ(Store::Get().GetFloat("CurrentXP"), 60);
    EXPECT_EQ(Paid(), (std::array{2, 1, 1, 1}));  // And the third level's middle.
}

TEST_F(XpBar, ASlowFrameRateStillLandsTheBarOnItsMiddle) {
    Stored(0, 1, 1);
    Show(0.1f);
    experience::Earn(70);
    Named("TaskWindow").SetActive(true);
    for (int frame = 0; frame < 30; ++frame) {  // Ten a second: a frame's step of the bar would leap 49 to 56.
        clock().Advance(std::chrono::milliseconds(100));
        engine().Update();
    }
    EXPECT_EQ(Paid(), (std::array{1, 0, 0, 0}));
}

TEST_F(XpBar, AShownBarHidesTheSlotsOfTheRewardsItHasPassed) {
    // The two slots go at different edges: at exactly 50 the middle one still shows and at 51 it
    // is gone, while the end one goes at exactly 100.
    constexpr struct {
        float points;
        const char* text;
        bool middle, end;
    } kBars[]{{50, "50%", true, true}, {51, "51%", false, true}, {99, "99%", false, true}, {100, "100%", false, false}};
    for (const auto& bar : kBars) {
        Stored(bar.points, 1, 1);
        Show(0.1f);
        RunScript(
            fmt::format("tap TasksButton\n wait 1\n expect text XPBar/Percentage {}\n expect {} MiddleReward\n "
                        "expect {} LevelReward",
                        bar.text, bar.middle ? "visible" : "hidden", bar.end ? "visible" : "hidden"));
        RunScript("back\n wait 1");
    }
    Stored(30, 1, std::nullopt);  // Neither shown nor run.
    Show(1);
    EXPECT_EQ(Store::Get().GetFloat("CurrentXP"), 30);
}

TEST_F(Rewards, TheCoinTotalCountsEachCoinUpAFractionOfASecondAfterItLeaves) {
    LoadScene(R"(<Use template="shell/services"/>
                 <Object name="Earned"><Object name="Count"><Text/></Object></Object>
                 <Object name="Total"><Text/></Object>
                 <Object name="Payout" active="false">
                   <Instanciateanimation CoinsEnd="Total" Coins_txt="Earned/Count" Total_Coins_txt="Total"
                                         collectionEffectCoins="@content/effects/CoinEffect" icon="Earned" CoinIcon="ui/coin"/>
                 </Object>)");
    CurrentUser::main().Set(ItemID::coin, 100);
    // The profile's 100 already include these three coins, so the total starts at 97 and catches
    // up by one for each coin that counts.
    LevelRule::lastCoinsReward = 3;
    Named("Count").Require<Text>().text = "+3";  // As the win page's label shows it; each coin counts it down.
    Named("Payout").SetActive(true);
    const auto shown = [] { return Named("Count").Require<Text>().text + " " + Named("Total").Require<Text>().text; };
    EXPECT_EQ(shown(), "+3 97");
    // A coin counts 0.6 s after it leaves, and the others leave meanwhile.
    const auto total = [] { return Named("Total").Require<Text>().text; };
    ASSERT_TRUE(RunUntil([&] { return shown() == "2 97"; }, 3));
    // Half a second on, the second coin has left, so the label falls from 2 to 1, while the first
    // has not counted yet. The total must then move within 0.2 s.
    RunSeconds(0.5f);
    EXPECT_EQ(shown(), "1 97");
    ASSERT_TRUE(RunUntil([&] { return total() == "98"; }, 0.2f));
    RunSeconds(1);
    EXPECT_EQ(shown(), "0 100");
}

TEST_F(Rewards, TheStarFliesAsTheCollectionEffectWhereNoRegistryOfContentIs) {
    LoadScene(R"(<Use template="shell/services"/>
                 <Object name="Origin" x="-3"/><Object name="End" x="4"/>
                 <Object name="Reference"/><Object name="Stars"><Text/></Object>
                 <Object name="Payout" active="false">
                   <Instanciateanimation StarsOrigin="Origin" StarsEnd="End" StarReference="Reference"
                                         Total_Stars_text="Stars" StarIcon="ui/star"
                                         collectionEffectStar="@content/effects/WinStarEffect"/>
                 </Object>)");
    const int stars = CurrentUser::main().stars;
    Named("Payout").SetActive(true);
    const auto flying = [] { return Scenes::FindAll<CollectionEffect>(); };
    // The star sets off about a second after the activation: none flies at 0.9 s, one does at 1.1
    // s. The reference object stays visible until then and is hidden as the star leaves.
    RunSeconds(0.9f);
    EXPECT_TRUE(flying().empty());
    EXPECT_TRUE(Named("Reference").IsActiveSelf());
    RunSeconds(0.2f);
    ASSERT_EQ(flying().size(), 1u);
    EXPECT_FALSE(Named("Reference").IsActiveSelf());
    // Use this reference before the wait below, which runs until the effect is gone.
    const CollectionEffect& star = *flying().front();
    EXPECT_LT(star.transform().WorldPosition().x, 0);  // Still nearer where it set off.
    EXPECT_EQ(star.icon->sprite, Named("Payout").Require<Instanciateanimation>().StarIcon);
    ASSERT_TRUE(RunUntil([&] { return flying().empty(); }, 3));
    EXPECT_EQ(Named("Stars").Require<Text>().text, std::to_string(stars + 1));
}

TEST_F(Rewards, TheStarIsPaidAlsoWithNoPlaceToFlyTo) {
    LoadScene(R"(<Use template="shell/services"/>
                 <Object name="Origin" x="-3"/>
                 <Object name="Reference"/><Object name="Stars"><Text/></Object>
                 <Object name="Payout" active="false">
                   <Instanciateanimation StarsOrigin="Origin" StarReference="Reference" Total_Stars_text="Stars"
                                         StarIcon="ui/star" collectionEffectStar="@content/effects/WinStarEffect"/>
                 </Object>)");
    const int stars = CurrentUser::main().stars;
    Named("Payout").SetActive(true);
    RunSeconds(1.5f);
    EXPECT_FALSE(Named("Reference").IsActiveSelf());
    EXPECT_EQ(Named("Stars").Require<Text>().text, std::to_string(stars + 1));
}

TEST_F(Rewards, ATasksPresentIsALifeOnlyForOneWhoLacksSome) {
    auto& presents = *Scenes::Find<TaskRewardElements>();
    auto& lives = *Locator::Get<LivesManager>();
    lives.SetLives(3, 8);
    Scenes::Find<ItemPopUp>()->tryingToPurchase = true;  // A present is for a purchase.
    // The present is drawn at random, so many draws are made for the missing lives to turn up. The
    // count stops at 5 although there are 8 slots: the limit here is five lives, not the number of
    // slots.
    for (int i = 0; i < 100; ++i) presents.RandomTaskPrice();
    EXPECT_EQ(lives.Lives(), 5);
}

// The present is written by the Accept that follows it, with the task (a kill there is tried with the purchase).
TEST_F(Rewards, ATasksPresentIsNotSavedByItself) {
    // With five lives the present is not a life but one of the items listed below. Which one is
    // random, so their sum is compared: one more in memory, unchanged on the device.
    Locator::Get<LivesManager>()->SetLives(5, 5);
    const auto held = [](auto count) {
        int sum = 0;
        for (const ItemID item :
             {ItemID::firework, ItemID::glove, ItemID::tornado, ItemID::extramoves, ItemID::surprise})
            sum += count(item);
        return sum;
    };
    const int stored = held(Stored);
    const int inMemory = held([](ItemID item) { return CurrentUser::main()[item]; });
    Scenes::Find<ItemPopUp>()->tryingToPurchase = true;
    Scenes::Find<TaskRewardElements>()->RandomTaskPrice();
    EXPECT_EQ(held([](ItemID item) { return CurrentUser::main()[item]; }), inMemory + 1);
    EXPECT_EQ(held(Stored), stored);
}

TEST_F(Rewards, TheSurpriseGivesTheRewardItDrawsAndShowsIt) {
    // Only the pearl has a third number above 0, which makes the draw certain; its 2 is the amount
    // shown on the label and stored.
    PigInAPokeRewarder::main->rewards = {{ItemID::coin, 1, 0}, {ItemID::pearl, 2, 5}, {ItemID::glove, 1, 0}};

    PigInAPokeRewarder::main->GetReward();
    RunScript("until PigInAPoke within 1\n wait 1\n expect text \"Pearl (x2)\"\n tap Collect\n until House within 1");
    EXPECT_EQ(Stored(ItemID::pearl), 2);
}

}  // namespace
}  // namespace lark
