/*
 * Plays the bonus wheel through scripted taps in a running game and checks what a turn pays, what
 * it locks, and when video offers and notices appear. Tests that spin first fix the winning
 * sector, tap, and wait until the page reports that the turn is over. They then compare stored
 * items or lives with the prize, or watch its picture fly. Other tests call the page's offer check
 * directly or watch its lights.
 */
#include "core/locator.h"
#include "economy/lives/lives_manager.h"
#include "economy/rewards/wheel/spin_wheel.h"
#include "economy/rewards/wheel/spin_wheel_dot.h"
#include "economy/rewards/wheel/spin_whell_item.h"
#include "house/rooms/header/hud_element.h"
#include "platform/store.h"
#include "profile/current_user.h"
#include "profile/time/online_time_manager.h"
#include "support/game_fixture.h"
#include "support/lives.h"

namespace lark {
namespace {

class Wheel : public GameFixture {
protected:
    void Open(int spins) {
        StartGame("HouseOne");
        // The season's news would come over the wheel 3 s after the house starts.
        RunScript(fmt::format(
            "set level 2\n set key ChristmasGiftsPopUp 1\n set items.spin {}\n scene HouseOne\n tap WheelButton",
            spins));
    }

    void SpinToTheEnd() {
        RunScript("tap Spin");
        ASSERT_TRUE(RunUntil([] { return !Page().spinnig; }));
    }

    static SpinWheel& Page() { return Named("SpinWheel").Require<SpinWheel>(); }
    static auto& Prizes() { return SpinWheelAssistant::main->rewards; }
    static int Count(ItemID item) { return CurrentUser::main()[item]; }
    /// The copies of a sector's picture that are on their way.
    static int Flying(int sector) {
        const auto& copies = Page().items[sector]->rewards;
        return static_cast<int>(
            std::ranges::count_if(copies, [](Handle<Object> copy) { return copy && copy->IsActive(); }));
    }

    // With weight 1 on one sector and 0 on the others, the draw has a single possible outcome. The
    // weights stay in the shared prize table for later turns.
    static void Rig(int sector) {
        for (auto& prize : Prizes()) prize.weight = prize.index == sector ? 1 : 0;
    }

    // Reads the result from the picture and not from the page's own record: the sector whose prize
    // hangs nearest the pointer counts. There must be at least one sector, since the minimum of an
    // empty range is undefined.
    static int SectorAtThePointer() {
        const Vec2 pointer = Named("Pointer").transform().WorldPosition();
        const auto distance = [&](Handle<SpinWhellItem> sector) {
            return Distance(sector->object().FindChild("Prize")->transform().WorldPosition(), pointer);
        };
        return std::ranges::min(Page().items, {}, distance)->index;
    }
};

TEST_F(Wheel, StopsOnTheSectorThatItGranted) {
    Open(20);
    ASSERT_EQ(std::ssize(Prizes()), SpinWheelAssistant::itemCount);
    for (const auto& prize : Prizes()) {
        Rig(prize.index);
        // The turn itself costs a spin, so one is taken off first when spins are also the prize.
        // Holding 20 and winning 2, say, leaves 19 + 2 = 21.
        const int before = Count(prize.item) - (prize.item == ItemID::spin ? 1 : 0);
        SpinToTheEnd();
        EXPECT_EQ(SectorAtThePointer(), prize.index);
        EXPECT_EQ(Count(prize.item), before + prize.count);

        RunSeconds(1.5f);
        // The number of copies is capped: a prize of 500 sends 10, one of 25 sends 5 and one of 3
        // sends 3.
        EXPECT_EQ(Flying(prize.index), prize.count > 100 ? 10 : std::min(prize.count, 5));
        RunSeconds(3);
        EXPECT_EQ(Flying(prize.index), 0);
    }
}

TEST_F(Wheel, ATurnCannotBeLeftOrRepeatedAndItsPrizeIsStoredBeforeItShows) {
    Open(2);
    Rig(0);
    // The second tap costs no spin, and neither Close nor back leaves the page. The label still
    // shows 500 when the scene changes in mid-turn, yet 1000 are stored, so the prize is not lost
    // with the page.
    RunScript(R"(tap Spin
                 wait 1
                 tap Spin anyway
                 tap SpinWheel/Close anyway
                 back
                 wait 1
                 expect page = SpinWheel
                 expect text Coins_Text 500
                 expect items.spin = 1
                 scene HouseOne
                 expect items.coin = 1000
                 expect items.spin = 1)");
}

TEST_F(Wheel, TheSeasonsNewsWaitsForTheTurnAndItsPrizeToFly) {
    StartGame("HouseOne");
    RunScript("set level 5\n set key ChristmasGiftsPopUp 0\n set items.spin 1\n scene HouseOne\n tap WheelButton");
    Rig(0);
    RunScript("tap Spin");
    int flown = 0;
    ASSERT_TRUE(RunUntil([&] {
        flown = std::max(flown, Flying(0));
        // No copy flies before the launch either, so 0 means the end only once some were seen. A
        // page that closes too early also stops the wait, and the next check reports it.
        return !Page().IsActiveAndEnabled() || (!Page().spinnig && flown > 0 && Flying(0) == 0);
    }));
    EXPECT_TRUE(Page().IsActiveAndEnabled());
    EXPECT_EQ(SectorAtThePointer(), 0);
    const int count = Prizes()[0].count;
    EXPECT_EQ(flown, count > 100 ? 10 : std::min(count, 5));
    RunScript("expect hidden SeasonNews\n tap SpinWheel/Close\n until SeasonNews within 1\n tap SeasonNews/Okay");
}

TEST_F(Wheel, LivesGoThroughTheLivesComponentAtFullLivesToo) {
    Open(4);
    LivesManager& lives = *Locator::Get<LivesManager>();
    LoseLivesDownTo(1);
    Rig(0);
    // Only the kind of prize changes, not its count, yet a single life is expected: 1 becomes 2,
    // and a full 5 becomes 6.
    Prizes()[0].item = ItemID::life;
    SpinToTheEnd();
    EXPECT_EQ(lives.Lives(), 2);
    lives.FillLives();
    SpinToTheEnd();
    EXPECT_EQ(lives.Lives(), 6);
    lives.SetLives(1, 5);

    Prizes()[0].item = ItemID::lifeslot;
    SpinToTheEnd();
    EXPECT_EQ(lives.Lives(), 6);
}

TEST_F(Wheel, TheNoticeToComeBackLaterShowsOnlyOnceTheDaysOffersAreSpent) {
    Open(2);
    // Pairs that differ only in the notice's earlier state show that it is left alone, which one
    // row could not tell from its being set to that state.
    constexpr struct {
        int offers, spins;
        bool before, after;
    } kCases[]{
        {1, 2, true, true},    // Offers left: the notice stays as it was.
        {1, 2, false, false},  //
        {3, 2, false, true},   // A spin held and the day's offers spent.
        {3, 0, true, true},    // No spin and no offer left: it stays.
        {3, 0, false, false},  //
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(fmt::format("{} offers, {} spins", c.offers, c.spins));
        CurrentUser::main().Set(ItemID::spin, c.spins);
        HudElement::SetShown(Named("ComeBackLater"), c.before);
        RunScript("wait 1");
        platform::Store::Get().SetInt("DateTimeCountsSpinWheel", c.offers);
        Page().AdButtonStatus();
        RunScript(fmt::format("wait 1\n expect {} ComeBackLater", c.after ? "visible" : "hidden"));
        if (c.spins > 0) RunScript("expect hidden SpinVideo");
    }
}

TEST_F(Wheel, AMissingDateIsStoredAndKeepsTheDaysCountAndAMissingCountIsStoredAsNone) {
    Open(2);
    CurrentUser::main().Set(ItemID::spin, 0);
    platform::Store& store = platform::Store::Get();
    ASSERT_FALSE(OnlineTimeManager::OnlyDate.empty());
    store.DeleteKey("DateLimitationSpinWheel");
    store.SetInt("DateTimeCountsSpinWheel", 2);
    Page().AdButtonStatus();
    EXPECT_EQ(store.GetString("DateLimitationSpinWheel"), OnlineTimeManager::OnlyDate);
    // With no spin held the call counts one more offer, so the 2 is kept and becomes 3 instead of
    // starting over under the newly stored date.
    EXPECT_EQ(store.GetInt("DateTimeCountsSpinWheel"), 3);

    CurrentUser::main().Set(ItemID::spin, 1);
    store.DeleteKey("DateTimeCountsSpinWheel");
    Page().AdButtonStatus();
    EXPECT_TRUE(store.HasKey("DateTimeCountsSpinWheel"));
    EXPECT_EQ(store.GetInt("DateTimeCountsSpinWheel", -1), 0);
}

// A fourth opening with no spin leaves both the offer and the notice as they were: hidden in a new scene.
TEST_F(Wheel, ThreeVideosADayPayASpinEach) {
    Open(0);
    Rig(2);
    for (int video = 1; video <= 3; ++video) {
        RunScript("tap SpinVideo\n tap VideoDone\n until items.spin = 1 within 1\n until hidden SpinVideo within 1");
        SpinToTheEnd();
    }
    // No spin is left, so this tap must pay nothing. The total below is the first 500 coins and
    // three prizes of 25, which makes 575.
    SpinToTheEnd();
    RunScript(R"(expect items.coin = 575
                 expect items.spin = 0
                 scene HouseTwo
                 tap WheelButton
                 wait 1
                 expect hidden ComeBackLater
                 expect hidden SpinVideo
                 expect hidden RewardedSpin
                 tap SpinWheel/Close
                 clock +13h
                 tap WheelButton
                 until SpinVideo within 1
                 expect hidden ComeBackLater)");
}

TEST_F(Wheel, EveryLightPlaysAfterAChangeOfHouse) {
    Open(0);
    RunScript("scene HouseTwo\n tap WheelButton\n wait 0.5");
    // The list is static and outlives a scene, so lights left over from the first house would
    // raise the count. Waiting for both states shows that no light is stuck in one.
    ASSERT_EQ(SpinWheelDot::all.size(), 24u);
    for (const bool lit : {true, false}) {
        EXPECT_TRUE(RunUntil(
            [lit] { return std::ranges::all_of(SpinWheelDot::all, [lit](auto dot) { return dot->state == lit; }); },
            1));
    }
}

}  // namespace
}  // namespace lark
