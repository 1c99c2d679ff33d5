#include "core/locator.h"
#include "economy/lives/lives_manager.h"
#include "economy/rewards/grant.h"
#include "economy/rewards/pig_in_a_poke_rewarder.h"
#include "economy/rewards/xp_manager.h"
#include "house/tasks/experience.h"
#include "house/tasks/task_reward_elements.h"
#include "profile/current_user.h"
#include "profile/user_utils.h"
#include "support/game_fixture.h"

namespace lark {
namespace {

using platform::Store;

class Rewards : public GameFixture {
protected:
    Rewards() { StartGame("HouseOne"); }

    static int Stored(ItemID item) { return (*UserUtils::ReadProfileFromDevice())[item]; }
};

TEST_F(Rewards, GrantsAreStoredAtOnceAndLivesOutlastTheScene) {
    Locator::Get<LivesManager>()->SetLives(1, 5);
    const int coins = Stored(ItemID::coin);
    const ItemAmount pack[]{{ItemID::life, 2}, {ItemID::coin, 40}, {ItemID::lifeslot, 1}};
    Grant(pack);
    EXPECT_EQ(Stored(ItemID::coin), coins + 40);
    RunScript("expect text Lives_Text 3\n scene Menu\n expect items.life = 3\n expect items.lifeslot = 6");
}

TEST_F(Rewards, EachXpRewardIsPaidOnceAtAnyFrameRateHoweverOftenTheBarIsClosed) {
    // Items that nothing else gives. The last entry serves levels 2 and 3.
    Scenes::Find<XPManager>()->ListOfLevels = {{{ItemID::test, ItemID::surveys}},
                                               {{ItemID::proggress, ItemID::percentage}}};
    const auto paid = [] {
        return std::array{Stored(ItemID::test), Stored(ItemID::surveys), Stored(ItemID::proggress),
                          Stored(ItemID::percentage)};
    };
    const auto show = [&](int frames, int fps) {
        Named("TaskWindow").SetActive(true);
        for (int frame = 0; frame < frames; ++frame) {
            clock().Advance(std::chrono::microseconds(1'000'000 / fps));
            engine().Update();
        }
        Named("TaskWindow").SetActive(false);
    };

    int rounds = 0;
    for (const int fps : {3, 60, 500}) {
        for (const char* key : {"CurrentXP", "CurrentXPLevel", "XPMiddleRewardLevel"}) Store::Get().DeleteKey(key);
        show(1, fps);
        experience::Earn(60);
        for (int frames = 1; frames < 4 * fps; frames *= 2) show(frames, fps);
        experience::Earn(220);
        for (int frames = 1; frames < 32 * fps; frames *= 2) show(frames, fps);

        ++rounds;
        EXPECT_EQ(paid(), (std::array{rounds, rounds, 2 * rounds, rounds})) << fps;
        EXPECT_EQ(Store::Get().GetFloat("CurrentXP"), 80);
        EXPECT_EQ(Store::Get().GetFloat("CurrentXPLevel"), 3);
        EXPECT_EQ(Store::Get().GetInt("ShownUpgrade"), 1);
    }
    RunScript("scene HouseOne\n tap TasksButton\n wait 2\n expect text XPBar 80%\n expect hidden MiddleReward");
    EXPECT_EQ(paid(), (std::array{3, 3, 6, 3}));
}

TEST_F(Rewards, ATasksPresentIsALifeOnlyForOneWhoLacksSome) {
    auto& presents = *Scenes::Find<TaskRewardElements>();
    auto& lives = *Locator::Get<LivesManager>();
    lives.SetLives(3, 8);
    for (int i = 0; i < 100; ++i) presents.RandomTaskPrice();
    EXPECT_EQ(lives.Lives(), 5);
}

TEST_F(Rewards, TheSurpriseIsOfferedWithAVideoAndPaidWhenThatEnds) {
    PigInAPokeRewarder::main->rewards = {{ItemID::coin, 1, 0}, {ItemID::pearl, 2, 5}, {ItemID::glove, 1, 0}};

    RunScript("tap SurpriseButton\n wait 6\n expect items.pearl = 0\n tap VideoDone\n expect items.spin = 1");
    RunScript("until PigInAPoke within 1\n wait 1\n expect text \"Pearl (x2)\"\n tap Collect\n until House within 1");
    EXPECT_EQ(Stored(ItemID::pearl), 2);
}

}  // namespace
}  // namespace lark
