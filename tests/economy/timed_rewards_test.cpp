/*
 * Moves the game's clock and zone, and sometimes the date told by a web page, to check the daily
 * calendar, the free spin, the season's gifts and timed gifts. The time is set before a house is
 * loaded, because the house decides as it starts what is due. What was claimed is kept in
 * platform::Store and outlives the scene, so a test deletes a key to get a day back. The season's
 * component belongs to its scene, so a test replaces its gifts only after the visit that loads it.
 */
#include <set>
#include <thread>

#include "app/scenes/game_manager.h"
#include "core/locator.h"
#include "economy/lives/lives_manager.h"
#include "economy/rewards/calendar/calendar_example.h"
#include "economy/rewards/season/christmas_gift_system.h"
#include "economy/rewards/timed/timer_item_giver_manager.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "house/rooms/room.h"
#include "house/rooms/room_manager.h"
#include "house/rooms/tappable.h"
#include "house/tasks/task_configuration.h"
#include "house/tasks/task_master.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "profile/current_user.h"
#include "profile/network_time.h"
#include "profile/time/timer_manager.h"
#include "support/game_fixture.h"
#include "support/lives.h"
#include "support/stub_server.h"

namespace lark {
namespace {

using Corvale::GiftGiver::ChristmasGiftSystem;

// The game is already running when a test body begins, with 500 coins in the purse. A test that
// needs another network time sets it up afterwards and loads the house again.
class TimedRewards : public GameFixture {
protected:
    TimedRewards() {
        StartGame("HouseOne");
        RunScript("set level 2");
    }

    // The day is given in UTC and the zone turns it into the local date. Both are set before the
    // scene is loaded, and the final second lets the house finish what it does on starting.
    void Visit(std::string_view utc, std::string_view zone = "+0h", std::string_view house = "HouseOne") {
        RunScript(fmt::format("clock 2027-{}\n zone {}\n scene {}\n wait 1", utc, zone, house));
    }

    /// Network time comes from a web page that tells `date` after `delay`, from now on.
    static std::unique_ptr<StubServer> AskTheTimeOf(std::string date, std::chrono::milliseconds delay) {
        // The date and the delay are captured by copy, since requests come after this function has
        // returned. The delay passes in real time, not on the game's clock. The caller must hold
        // on to the server for as long as an answer is wanted.
        auto web = std::make_unique<StubServer>([=](const sandbox::Request&) -> sandbox::Response {
            std::this_thread::sleep_for(delay);
            return {.status = 200, .headers{{"Date", date}}};
        });
        platform::Http::Install(
            std::make_unique<platform::Http>(platform::NetworkRules{true, std::chrono::milliseconds(20)}));
        // The page's address has to be set before network time is started, or the question would
        // go elsewhere. The reset drops any answer known from before.
        platform::Settings::Get().Set("time.page", web->Url());
        NetworkTime::Reset();
        NetworkTime::Start();
        return web;
    }
    static int Count(ItemID item) { return CurrentUser::main()[item]; }
    // Looks the component up on each call, so it is right after a scene change; a reference kept
    // from an earlier scene is not.
    static ChristmasGiftSystem& Season() { return *Scenes::Find<ChristmasGiftSystem>(); }
};

/// Past the season's news, the living room's gift is found, and pays what the day's entry says.
constexpr const char* kFindTheGift = R"(tap SeasonNews/Okay
                 set items.spin 0
                 wait 1
                 tap LivingRoom/Wiggle
                 until page = SeasonGift within 1)";

TEST_F(TimedRewards, TheCalendarAndTheFreeSpinFollowTheDaysOverAMonthsEndAndChangesOfZone) {
    using enum ItemID;
    // A later local date alone is not enough: 31 March 21:00 UTC at +9h is 1 April 06:00, but only
    // an hour after the last claim. After the seventh day or a missed one the calendar starts
    // again at 1, while the spins go on counting. Setting the clock back gives nothing and does
    // not break the row: day 2 follows on 6 April.
    constexpr struct {
        const char* utc;
        const char* zone;
        int day;  // 0 when none is due.
        ItemID item;
        int count;
        int spins;
    } kVisits[]{
        {"03-28T12:00", "+0h", 1, coin, 10, 2},     {"03-29T12:00", "+0h", 2, magichand, 2, 3},
        {"03-30T07:59", "+0h", 3, glove, 3, 3},     {"03-31T20:00", "+0h", 4, firework, 3, 4},
        {"03-31T21:00", "+9h", 0, coin, 0, 4},  // An hour later it is tomorrow here.
        {"04-01T16:00", "+9h", 5, life, 5, 5},      {"04-03T03:00", "+9h", 6, coin, 100, 6},
        {"04-03T20:00", "-5h", 0, coin, 0, 6},      {"04-04T17:00", "-5h", 7, coin, 200, 7},
        {"04-05T17:00", "-5h", 1, coin, 10, 8},     {"04-02T17:00", "-5h", 0, coin, 0, 8},    // The clock was set back.
        {"04-06T17:00", "-5h", 2, magichand, 2, 9}, {"04-08T17:00", "-5h", 1, coin, 10, 10},  // A day was missed.
    };
    for (const auto& visit : kVisits) {
        SCOPED_TRACE(visit.utc);
        // Alternates the houses, so that progress made in one must be known in the other; visits
        // with nothing due go to HouseTwo.
        Visit(visit.utc, visit.zone, visit.day % 2 == 0 ? "HouseTwo" : "HouseOne");
        // Comes before the count is taken: it makes room for the fifth day's lives, and would
        // otherwise falsify the difference.
        LoseLivesDownTo(1);
        const int before = Count(visit.item);
        RunScript(fmt::format("expect text WheelButton/Badge {}\n expect {} CalendarButton/Badge", visit.spins,
                              visit.day > 0 ? "visible" : "hidden"));
        // Taps twice on every visit, also when nothing is due. The count may rise by the day's
        // gift once, or by nothing.
        RunScript("tap CalendarButton\n tap Day1\n tap Day1\n until NextDay within 1\n scene HouseOne");
        EXPECT_EQ(Count(visit.item), before + visit.count);
        if (visit.day > 0) EXPECT_EQ(platform::Store::Get().GetInt("Calendar_day"), visit.day);
    }
}

TEST_F(TimedRewards, AnOpenCalendarTurnsAtMidnightAndCanBeReset) {
    Visit("03-28T23:59");
    // Day 1 is collected a minute before midnight, and the same open page must then offer day 2.
    RunScript(R"(tap CalendarButton
                 tap CollectDay
                 clock +1m
                 tap CollectDay
                 until Day2/Stamp within 1
                 expect items.magichand = 2)");
    // The calendar starts again although this date was already claimed. Day 1 pays 10 coins a
    // second time: 500 + 10 + 10 = 520.
    Scenes::Find<CalendarExample>()->ResetCalendar();
    RunScript("scene HouseOne\n tap CalendarButton\n tap CollectDay\n expect items.coin = 520");
}

TEST_F(TimedRewards, TheSeasonIsAnnouncedOnceAndHidesOneGiftADayInBothHouses) {
    Visit("12-10T13:00");
    // A single known entry makes the payment predictable. Its date is written month first with the
    // full year, as the season looks it up.
    Season()._ChristmasRewards = {{"12/10/2027", {{ItemID::spin, 3}}}};
    RunScript(kFindTheGift);
    // The count left is 25 less the day of the month, so the 10th leaves 15. The three spins are
    // all there is, since the script set them to 0 before the gift was tapped.
    RunScript("expect text GiftsLeft \"15 / 25 Gifts Left\"\n expect items.spin = 3");
    EXPECT_TRUE(GameManager::onSelection);
    RunScript("tap SeasonGift/Okay\n until page = House within 1\n wait 0.2");
    // The day is spent for both houses: an hour later the other one hides no gift, and the news
    // does not come again either.
    Visit("12-10T14:00", "+0h", "HouseTwo");
    RunScript("wait 4\n expect page = House");
    EXPECT_FALSE(Season().selectedGO);

    Visit("12-24T20:00");
    // The third field adds a day of unlimited lives to the coins. GiveGift is then called twice,
    // and the purse may grow only once, from 500 to 1000.
    Season()._ChristmasRewards = {{"12/24/2027", {{ItemID::coin, 500}}, true}};
    Season().GiveGift();
    Season().GiveGift();
    RunScript(
        "until text GiftsLeft \"1 / 25 Gifts Left\" within 1\n expect items.coin = 1000\n expect text Coins_Text "
        "1000\n "
        "expect text Lives_Text ∞");
    // A few seconds of tolerance, because the game's clock runs on between the gift and this
    // check.
    EXPECT_NEAR(Locator::Get<LivesManager>()->RemainingTimeSpan().count(), 24 * 3600, 5);
    RunScript("clock +1d\n until text Lives_Text 5 within 2");
}

// The news is kept for a house that starts in season with neither conversation screen talking.
TEST_F(TimedRewards, TheSeasonIsAnnouncedInSeasonAndNotOverAConversation) {
    constexpr struct {
        const char* utc;
        const char* talking;
    } kNotNow[]{{"12-28T12:00", nullptr}, {"12-10T12:00", "ConversationScreen"}, {"12-10T12:00", "OpeningScreen"}};
    for (const auto& [utc, talking] : kNotNow) {
        SCOPED_TRACE(talking ? talking : utc);
        Visit(utc);
        // The house has run for one second by now, and the news is not up yet; the conversation
        // must be showing before it would be.
        if (talking) Named(talking).FindDescendant("Conversation")->SetActive(true);
        RunScript("wait 3\n expect hidden SeasonNews");
    }
    // None of the three visits may have used up the announcement. It appears here within the same
    // three seconds that the loop waited in vain.
    Visit("12-10T12:00");
    RunScript("until SeasonNews within 3");
}

// The news waits for a web page that answers after it would show: out of season it is kept for a later start.
TEST_F(TimedRewards, TheSeasonIsNotAnnouncedBeforeTheNetworkKnowsTheDay) {
    RunScript("clock 2027-12-28T12:00");
    const auto web = AskTheTimeOf("Tue, 28 Dec 2027 12:00:00 GMT", std::chrono::milliseconds(2000));
    RunScript("scene HouseOne\n wait 3.5");
    // The game's seconds pass faster than the server's, so after 3.5 of them the answer should
    // still be on its way. Had it arrived, the checks below would prove nothing about waiting.
    ASSERT_TRUE(RealTimerSystem::TimerManager::IsAsking());
    RunScript("expect hidden SeasonNews");
    // The key is written when the news is shown; without it a later start can still announce the
    // season.
    EXPECT_FALSE(platform::Store::Get().HasKey("ChristmasGiftsPopUp"));
}

TEST_F(TimedRewards, TheSeasonRunsFromTheEleventhOfJanuaryToChristmasMidnightEveryYear) {
    // Marks last year's gift of the same day as taken. The keys hold the year, so this must not
    // hide the gift of 2028.
    platform::Store::Get().SetInt("xmas12/10/2027", 1);
    const auto visit = [&](std::string_view utc) { RunScript(fmt::format("clock {}\n scene HouseOne\n wait 1", utc)); };
    visit("2028-12-10T12:00");
    RunScript(kFindTheGift);
    EXPECT_EQ(platform::Store::Get().GetInt("xmas12/10/2028"), 1);
    visit("2028-12-10T18:00");
    EXPECT_FALSE(Season().selectedGO);

    // Christmas itself counts only at its first moment, which a scene that starts is already past.
    for (const auto [utc, inSeason] : {std::pair{"2029-01-10T23:59", false},
                                       {"2029-01-11T00:00", true},
                                       {"2029-12-24T23:59", true},
                                       {"2029-12-25T00:00", false},
                                       {"2030-12-31T12:00", false}}) {
        visit(utc);
        // None of these days has been claimed, so whether a gift is hidden depends on the season's
        // limits alone.
        EXPECT_EQ(bool(Season().selectedGO), inSeason) << utc;
    }
}

// The device's clock is a day ahead, and the web page's answer comes after the house has started.
TEST_F(TimedRewards, TheSeasonsDayIsTheNetworksNotTheDevicesClock) {
    RunScript("clock 2027-12-11T12:00");
    const auto web = AskTheTimeOf("Fri, 10 Dec 2027 12:00:00 GMT", std::chrono::milliseconds(300));
    RunScript("scene HouseOne");
    std::this_thread::sleep_for(std::chrono::seconds(1));  // Not a moment of the game's own clock.
    // The gift appears in the house that is already running, once the answer is in. The day is
    // then spent under the web page's date, the 10th, and the device's 11th stays open.
    ASSERT_TRUE(RunUntil([] { return bool(Season().selectedGO); }));
    Season().GiveGift();
    EXPECT_TRUE(platform::Store::Get().HasKey("xmas12/10/2027"));
    EXPECT_FALSE(platform::Store::Get().HasKey("xmas12/11/2027"));
}

TEST_F(TimedRewards, EveryDayOfTheSeasonHasAGiftAndTheLeftCountGoesOnBelowZero) {
    // These are the gifts that come with the scene, read before the test replaces them and before
    // another visit takes the scene away.
    const auto& days = Season()._ChristmasRewards;
    for (int year = 2026; year <= 2030; ++year) {
        // Both ends are included. The entry is found by comparing texts, so a date written in
        // another form in the table would count as missing.
        for (DateTime day = DateTime::From(std::chrono::year(year) / 1 / 11);
             day <= DateTime::From(std::chrono::year(year) / 12 / 25); day = day + std::chrono::days(1)) {
            const std::string date = day.ToShortDateString();
            const auto entry = std::ranges::find(days, date, &Corvale::GiftGiver::ChristmasRewards::rewardDate);
            ASSERT_NE(entry, days.end()) << date;
            // An entry without items is fine as long as it gives an hour or a day of free lives.
            EXPECT_FALSE(entry->rewards.empty() && !entry->giveFreeHealthHr && !entry->giveFreeHealthDay) << date;
        }
    }

    Visit("03-30T12:00");
    Season()._ChristmasRewards = {{"03/31/2027", {{ItemID::coin, 1}}}};
    Season().GiveGift();  // No entry for the day: nothing, and the day is spent.
    RunScript("wait 1\n expect page = House\n expect items.coin = 500");
    EXPECT_TRUE(platform::Store::Get().HasKey("xmas03/30/2027"));

    Visit("03-30T18:00");
    EXPECT_FALSE(Season().selectedGO);
    // The day was spent by the gift that had no entry; without this the next call would give
    // nothing.
    platform::Store::Get().DeleteKey("xmas03/30/2027");
    RunScript("set items.glove 0");
    Season()._ChristmasRewards = {{"03/30/2027", {{ItemID::glove, 2}}, false, true}};
    Season().GiveGift();
    // On the 30th, 25 - 30 = -5: the count is shown as it comes out and not held at zero.
    RunScript("until text GiftsLeft \"-5 / 25 Gifts Left\" within 1\n expect items.glove = 2");
    EXPECT_EQ(Named("GiftContents").Require<Text>().text,
              "<sprite name=\"IL_Hammer_1\"> x2 <sprite name=\"IL_InfiniteLifes_1\"> 1 Hr");

    RoomManager& house = *Locator::Get<RoomManager>();
    // With every room locked there is nowhere to hide a gift, and the choice is null. Unlocking
    // just one makes the random choice certain.
    for (const Rooms& room : house.rooms) house.lockRoom(room.roomIndex);
    EXPECT_EQ(Season().PickRandomRoom(), nullptr);
    house.UnlockRoom(house.GetRoom(Named("Kitchen").Require<Room>()));
    EXPECT_EQ(Season().PickRandomRoom()->RoomObject->object().name, "Kitchen");
}

TEST_F(TimedRewards, GiftsReachTheRoomsThatWereEarnedAndLieInFrontOfTheirFurniture) {
    // Completes every task of the first house, so that its rooms are earned and the gift has more
    // than one place to go.
    for (const IndividualTask& task :
         Templates::Get("house/tasks/first-house").Require<TaskConfiguration>().m_taskList) {
        TaskMaster::Instance()->SetDesignItem(task.TaskId(), 1);
        TaskMaster::Instance()->AddCompletion(task.TaskId());
    }
    std::set<std::string> rooms;
    // Nothing is collected, so each visit to the same day hides the gift anew. The room's name is
    // copied, because the object goes with its scene.
    for (int visit = 0; visit < 6; ++visit) {
        Visit("12-10T12:00");
        rooms.insert(Season().selectedGO->parent()->name);
    }
    EXPECT_GT(rooms.size(), 1u);

    for (const auto& room : Season()._GiftRooms) {
        // Each gift is shown in its place and looked up by its own position. If furniture lay in
        // front, the lookup would return that instead.
        for (Object& gift : Alive(room.Gifts)) {
            gift.SetActive(true);
            RunSeconds(0.3f);
            EXPECT_EQ(Tappable::At(gift.transform().WorldPosition()), gift.Get<Tappable>()) << gift.Path();
        }
    }
}

// The house moves with the finger, so a drag that starts on the gift also ends over it.
TEST_F(TimedRewards, TheGiftIsCollectedWhenThePointerIsReleasedOverItAlsoAfterADrag) {
    for (const char* gesture : {"tap {}", "drag {} by 200,0 0.5"}) {
        SCOPED_TRACE(gesture);
        // The first gesture spends the day, so the second needs it back before the house is
        // loaded.
        platform::Store::Get().DeleteKey("xmas12/10/2027");
        Visit("12-10T12:00");
        ASSERT_TRUE(Season().selectedGO);
        // The gesture holds the place for the gift's path, which is known only now that the scene
        // has chosen one; the format is therefore put together at run time.
        RunScript(fmt::format(fmt::runtime(std::string("wait 0.5\n ") + gesture + "\n wait 0.5"),
                              Season().selectedGO->Path()));
        EXPECT_TRUE(platform::Store::Get().HasKey("xmas12/10/2027"));
    }
}

TEST_F(TimedRewards, ATimedGiftIsClaimedOnceATick) {
    using Giver = TimerItemGiverManager;
    EXPECT_THROW(Giver::TryGiveReward("Gift"), std::invalid_argument);
    // The name keeps the first reward given to it. If the second call replaced it, the claim after
    // 30 seconds would succeed and pay 900 coins.
    Giver::AddTimedReward("Gift", RealTimerSystem::TimerType::Time, ItemID::coin, 7, 60);
    Giver::AddTimedReward("Gift", RealTimerSystem::TimerType::Time, ItemID::coin, 900, 1);
    Giver::StartTimer("Gift");

    std::string answers;
    const auto claim = [&] {
        Giver::TryGiveReward("Gift", [&] { answers += 'y'; }, [&](const std::string&) { answers += 'n'; });
    };
    RunScript("clock +30s");
    // Starting again must not set the timer back: 30 + 31 seconds have to reach the 60.
    Giver::StartTimer("Gift");
    claim();
    RunScript("clock +31s\n wait 0.1");
    claim();
    claim();
    // Too early, then paid, then already claimed. The purse grows by 7 once, from 500 to 507.
    EXPECT_EQ(answers, "nyn");
    EXPECT_EQ(Count(ItemID::coin), 507);
}

TEST_F(TimedRewards, TheTrialGiftAnswersTheKeyButPaysNothing) {
    LoadScene(R"(<Use template="shell/services"/><Object name="Trial"><GiveDailyItem m_timerName="Trial"/></Object>)");
    RunScript("wait 1\n clock +61s\n wait 0.1\n keydown r\n wait 0.1\n keyup r\n expect items.coin = 500");
    // As the test before shows, a name in use keeps its first reward, so the zeros count for
    // nothing here. The call serves to reach that reward and open its claim.
    TimerItemGiverManager::AddTimedReward("Trial", {}, {}, 0, 0).SetClaim(true);
    // A typed letter is not a key held down, so it leaves the purse at 500. Only the key itself
    // brings it to 700.
    RunScript("type r\n wait 0.1\n expect items.coin = 500\n keydown r\n wait 0.1\n keyup r\n expect items.coin = 700");
}

}  // namespace
}  // namespace lark
