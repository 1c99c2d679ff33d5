/*
 * Checks what the header of a house offers, shows and remembers, both in the real houses and in
 * small scenes written out in the tests. Each test first puts the profile, the store and the ports
 * into a known state, then loads a scene, lets the game clock run, and reads the current page, a
 * text or a stored number. The order matters, because the profile and the flag of a finished house
 * take effect as a scene loads. RunScript taps and waits as a player would, while shared state
 * such as UIManager::dialogueOpen is read or set directly.
 */
#include <gmock/gmock.h>

#include "app/pages/ui_assistant.h"
#include "app/ports.h"
#include "core/analytics_ports.h"
#include "core/locator.h"
#include "economy/rewards/calendar/calendar_example.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "house/rooms/change_house_scene.h"
#include "house/rooms/header/house_offers.h"
#include "house/rooms/header/icons_notifications_manager.h"
#include "house/rooms/header/to_do_list_manager.h"
#include "house/rooms/header/ui_manager.h"
#include "house/rooms/room.h"
#include "house/story/conversation_actions.h"
#include "house/tutorial/ui_first_time_manager.h"
#include "platform/store.h"
#include "profile/current_user.h"
#include "profile/prefs.h"
#include "support/game_fixture.h"

namespace lark {
namespace {

using platform::Store;
using Strings = std::vector<std::string>;
using UIScripts::FTUE::UIFirstTimeManager;

class HouseHeader : public GameFixture {
protected:
    void SetUp() override { StartGame(); }

    /// A scene reads the profile anew, so it is saved first.
    static void Become(int level, int winsInARow) {
        CurrentUser::main().currentLevel = level;
        CurrentUser::main().consecutiveWins = winsInARow;
        CurrentUser::main().Save();
    }
};

// An offer can come out in two ways: a tutorial is named through the offerTutorial port, and a
// page is put on show. Both end in one list, so a case fails on a missing offer as well as on one
// too many. At level 11, for example, two wins in a row give an empty list and three give Rate Us.
TEST_F(HouseHeader, MakesEachOfferWhenItIsDue) {
    struct Case {
        int level;
        int wins;
        bool offline;
        bool outOfLives;
        Strings offers;
    };
    const Case cases[]{
        {9, 9, true, false, {"ZLevel9OnBoard"}},
        {10, 9, true, true, {"XLivesTutorial"}},
        {11, 2, true, false, {}},
        {11, 3, true, false, {"Rate Us"}},
        {12, 0, false, false, {}},
        // Asked for at one start, both pages are asked for; with no panel moving here, the later one is shown.
        {13, 3, true, false, {"FacebookPopup"}},
        {13, 0, false, false, {"SpecialOfferPopup"}},
        {13, 3, false, false, {"SpecialOfferPopup"}},
    };
    Prefs::FacebookPopUpLevel.Set(Prefs::FacebookPopUpLevel.fallback);
    Strings offers;
    app_ports::offerTutorial.Connect([&](std::string_view name) { offers.emplace_back(name); });

    for (const Case& each : cases) {
        // Both answers must be in place before the scene loads, since the offers are asked for as
        // it starts.
        house_ports::isAccountOffline.Connect([&] { return each.offline; });
        house_ports::isOutOfLives.Connect([&] { return each.outOfLives; });
        Become(each.level, each.wins);
        platform::Store::Get().DeleteKey("weekendPromoViewKeyDay");  // The pack is offered once a day.
        offers.clear();
        LoadScene(R"xml(<Use template="shell/services"/>
            <Object><Canvas/><UIManager/><UIAssistant><pages>
              <Page name="House" default_page="true"/>
              <Page name="Rate Us"/><Page name="FacebookPopup"/><Page name="SpecialOfferPopup"/>
            </pages></UIAssistant><StartCalls onStart="UIAssistant.ShowPage(House)"/></Object>)xml");

        // Two rounds catch a page that comes up only after the first is closed. Each waits two
        // seconds, notes a page other than House and goes back to House, so a single offer is
        // noted once and the other round adds nothing.
        for (int closings = 0; closings < 2; ++closings) {
            RunSeconds(2);
            if (!UIAssistant::main->IsCurrentPage("House")) offers.push_back(UIAssistant::main->GetCurrentPage()->name);
            UIAssistant::main->ShowPage("House");
        }
        EXPECT_EQ(offers, each.offers) << "level " << each.level << " after " << each.wins << " wins";
    }
}

// The header and the story of a house both make the offers as it opens: each goes out once.
TEST_F(HouseHeader, TheOffersOfAStartGoOutOnceThoughTheStoryMakesThemToo) {
    Become(13, 3);
    house_ports::isOutOfLives.Connect([] { return true; });
    Strings reports;
    analytics::OpenedPopupOffer.Connect([&](std::string_view offer) { reports.emplace_back(offer); });
    Scenes::LoadNow("HouseOne");
    house_ports::isAccountOffline.Connect([] { return false; });
    RunSeconds(3);
    Strings seen;
    // The limit of four ends the loop if a page comes back after each closing. The comparison
    // below then shows the repeats instead of the test hanging.
    while (!UIAssistant::main->IsCurrentPage("House") && seen.size() < 4) {
        seen.push_back(UIAssistant::main->GetCurrentPage()->name);
        UIAssistant::main->ShowPreviousPage();
        RunSeconds(1);
    }
    EXPECT_EQ(seen, (Strings{"SpecialOfferPopup", "Rate Us"}));
    // Two pages are seen, but one report is expected. An offer made by both the header and the
    // story would bring the count to 2.
    EXPECT_EQ(reports.size(), 1u) << fmt::format("{}", fmt::join(reports, ", "));
    EXPECT_FALSE(UIFirstTimeManager::NeedToShowFTUE("XLivesTutorial")) << "the lives tutorial has begun";
}

TEST_F(HouseHeader, TheRatingPageCanBePutOffOrDeclined) {
    Become(11, 3);
    RunScript("scene HouseOne\n tap RateLater\n until page = House");
    // Putting the page off moves its level five up from the level it was due at, not from the
    // player's. Due at 11 it goes to 16, and due at 16 it goes to 21, although the player has
    // reached level 40 by then.
    EXPECT_EQ(Store::Get().GetInt("RateUsLevel"), 16);

    Become(40, 3);
    RunScript("scene HouseOne\n tap RateLater\n until page = House");
    EXPECT_EQ(Store::Get().GetInt("RateUsLevel"), 21) << "put off from the level it was due at";

    Become(45, 3);
    RunScript("scene HouseOne\n tap RateNever\n until page = House");
    EXPECT_EQ(Store::Get().GetInt("SkipRateUs"), 1);

    // The key is deleted so that no level kept from the earlier visits takes part. The check gives
    // bounds, 18 to 21 with both ends included, and not one value.
    Store::Get().DeleteKey("FacebookPopUp");
    Scenes::Find<UIManager>()->ExtendFacebookLevel();
    EXPECT_THAT(Store::Get().GetInt("FacebookPopUp"), testing::AllOf(testing::Ge(18), testing::Le(21)));
}

TEST_F(HouseHeader, TheBackKeyAsksToQuitOnlyOverTheBareHouse) {
    Become(5, 0);
    RunScript("scene HouseTwo\n until tappable Play");
    // The flag is static and outlives a scene, so the test sets it by hand and clears it again.
    // While it is set the back key leaves the page as it is; once it is cleared the same key
    // brings up the quit page.
    UIManager::dialogueOpen = true;
    RunScript("back\n wait 1\n expect page = House");
    UIManager::dialogueOpen = false;
    RunScript("back\n until page = \"Quit PopUp\" within 1");
}

TEST_F(HouseHeader, AQuestionAnsweredOverAPageDoesNotFreezeTheHouse) {
    RunScript("scene HouseTwo\n tap SettingsButton\n wait 1");
    // The question is opened through the port while the settings page covers the house. The flag
    // has to hold until the page is left and then fall: one left standing would keep the back key
    // silent over the bare house, as the test above shows.
    app_ports::setDialogueOpen(true);
    RunScript("wait 1");
    EXPECT_TRUE(UIManager::dialogueOpen);
    RunScript("back\n wait 1");
    EXPECT_FALSE(UIManager::dialogueOpen);
}

TEST_F(HouseHeader, FinishingTheFirstHouseOpensTheWayToTheSecond) {
    RunScript("scene HouseOne\n wait 1\n expect hidden ToSecondHouse");
    CompleteHouse1Prefs::CompleteHouse1();
    RunScript(
        "scene HouseOne\n until tappable ToSecondHouse\n tap ToSecondHouse\n until HouseTwo\n tap ToFirstHouse\n until "
        "HouseOne\n until tappable ToSecondHouse");
}

TEST_F(HouseHeader, TheWayToTheSecondHouseFollowsTheFinishedFlagAlone) {
    RunScript("scene HouseOne\n wait 1");
    auto& bedroom = Named("Bedroom").Require<Room>();
    for (int i = 0; i < std::ssize(bedroom.elementsOfRoom); ++i) bedroom.ElementChanged(i);
    // Without this check the next line could pass for the wrong reason, since the button is hidden
    // in an unfinished house anyway. Here the whole room is done and the button still does not
    // show.
    ASSERT_TRUE(bedroom.allRoomChanged);
    RunScript("wait 0.5\n expect hidden ToSecondHouse");

    // Setting the flag changes nothing in the house that is open. The button appears when the
    // scene is loaded again.
    FinishHouseOneInPrefs{}.Execute();
    RunScript("wait 0.5\n expect hidden ToSecondHouse\n scene HouseOne\n wait 0.5\n expect visible ToSecondHouse");
}

// The calendar's coins are no change that the header hears of: its coins are an item counter as well.
TEST_F(HouseHeader, CoinsFromTheCalendarShowInTheHeader) {
    RunScript("scene HouseOne\n wait 1");
    const int coins = CurrentUser::main()[ItemID::coin];
    Scenes::Find<CalendarExample>()->GiveReward(7, 0);
    RunScript(fmt::format("expect text Coins_Text {}", coins + 200));
}

TEST_F(HouseHeader, BadgesAddUpAndTheNewsComeBackEachDay) {
    house_ports::GraphResult reply{.text = R"({"data": [{}, {}]})"};
    house_ports::isSignedIn.Connect([] { return true; });
    // The reply is held by reference, so each assignment to it below decides what the next request
    // is answered with.
    house_ports::askGraph.Connect([&](std::string_view, const auto& answer) { answer(reply); });
    LoadScene(R"(<Object name="Badges">
        <IconsNotificationsManager Icon_News="News" N_News_Number="News" N_Friends_Number="Friends"
                                   N_Store_Number="Store"/>
        <Object name="News"><Text/></Object><Object name="Friends"><Text/></Object>
        <Object name="Store"><Text text="10"/></Object></Object>)");
    auto& badges = Named("Badges").Require<IconsNotificationsManager>();
    // Two requests from friends, 10 from the store and 1 for the news make 13. The later totals
    // follow from the same sum: 12 once the news is read, 13 when it is back the next day, and 11
    // when the two requests are gone.
    EXPECT_EQ(IconsNotificationsManager::TotalNotifications, 13);

    reply = {.error = "no route"};
    badges.SetNewsRevision();
    EXPECT_EQ(IconsNotificationsManager::TotalNotifications, 13);  // The buttons recount after it.
    badges.CountNotifications();
    EXPECT_EQ(IconsNotificationsManager::TotalNotifications, 12);
    EXPECT_FALSE(Named("News").IsActive());

    // A reply that cannot be read leaves the friends' count at 2, as the failed request did. A
    // readable one without a list sets it to 0, which the last step checks.
    reply = {.text = "<html>"};
    clock().Advance(std::chrono::days(1));
    badges.RefreshIcons();
    badges.CountNotifications();
    EXPECT_EQ(IconsNotificationsManager::TotalNotifications, 13);

    reply = {.text = R"({"paging": {}})"};  // No requests listed is none.
    badges.RefreshIcons();
    badges.CountNotifications();
    EXPECT_EQ(IconsNotificationsManager::TotalNotifications, 11);
    EXPECT_EQ(Named("Friends").Require<Text>().text, "0");
}

// The badges count as the house opens, before its tasks are announced.
TEST_F(HouseHeader, TheTasksButtonCountsTheTasksThatCameAfterTheBadges) {
    RunScript("scene HouseOne\n wait 1\n expect visible TasksButton/TasksBadge");
    EXPECT_GT(IconsNotificationsManager::TotalNotifications, 0);
}

// The three marks start inactive in the scene text, so one that is visible after the second load
// can only come from what was stored. The first objective leaves A and C ticked; the second
// completes the list, which then hides itself and stays hidden on later loads.
TEST_F(HouseHeader, TheChecklistRemembersItsTicksAndGoesForGood) {
    const std::string scene = R"(<Use template="core/locator"/>
        <Object name="List"><ToDoListManager Checkers="A, B, C"/>
          <Object name="A" active="false"/><Object name="B" active="false"/><Object name="C" active="false"/>
        </Object>)";
    LoadScene(scene);
    Locator::Get<ToDoListManager>()->CheckObjectiveStatus("SofaTable");
    LoadScene(scene);
    RunScript("expect visible A\n expect hidden B\n expect visible C");

    Locator::Get<ToDoListManager>()->CheckObjectiveStatus("LivingBed");
    EXPECT_FALSE(Named("List").IsActive());
    LoadScene(scene);
    RunScript("expect hidden List");
}

}  // namespace
}  // namespace lark
