/*
 * Checks how UIAssistant switches pages, and how panels, questions, the rating prompt and tabs
 * behave around those switches. A page names the panels to open and may set the time scale and the
 * music. Panels in motion are counted in CPanel::uiAnimation, which outlives a single scene, and
 * page switches are refused while a popup is moving. Tests therefore let time run between steps,
 * except where a switch during the motion is the very thing under test.
 */
#include "app/pages/c_panel.h"
#include "app/pages/main_ui_manager.h"
#include "app/pages/question.h"
#include "app/pages/ui_assistant.h"
#include "app/ports.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "platform/device.h"
#include "platform/store.h"
#include "profile/current_user.h"
#include "profile/prefs.h"
#include "support/shell_fixture.h"

namespace lark {
namespace {

class Pages : public ShellFixture {
protected:
    void SetUp() override { Load(); }

    // Kept apart from SetUp because some tests call it again midway to replace the whole
    // interface, as a return to the scene would.
    void Load() {
        // Map and Quit PopUp leave the time scale alone, while Pause sets it to 0 and spares the
        // Hud. The start call shows Field, which opens the Hud although it is written as inactive.
        LoadInterface(R"xml(
            <UIAssistant>
              <pages>
                <Page name="Field" panels="Hud" default_page="true" soundtrack="Level"/>
                <Page name="Map" panels="Map" tags="popup" setTimeScale="false"/>
                <Page name="Pause" panels="Pause" ignoring_panels="Hud" timeScale="0"/>
                <Page name="Quit PopUp" panels="Quit PopUp" setTimeScale="false"/>
              </pages>
            </UIAssistant>
            <StartCalls onStart="UIAssistant.ShowPage(Field)"/>
            <Object name="Hud" active="false"><CPanel/></Object>
            <Object name="Map" active="false"><CPanel/></Object>
            <Use template="shell/popup" name="Pause"/>
            <Use template="shell/dialogs"/>)xml");
    }

    // Follows main on each call, so it still gives the right assistant after a test has loaded a
    // second interface.
    static UIAssistant& ui() { return *UIAssistant::main; }
    static bool IsOpen(std::string_view panel) { return Named(panel).IsActive(); }
};

TEST_F(Pages, APopupPausesTheGameOverItsPanelsAndRefusesSwitchesWhileItMoves) {
    ui().ShowPage("Pause");
    // Both switches come while Pause is still opening and are dropped, not queued: Pause is still
    // the current page afterwards.
    ui().ShowPage("Map");
    ui().ShowPreviousPage();
    EXPECT_TRUE(ui().IsCurrentPage("Pause"));
    EXPECT_TRUE(IsOpen("Hud"));
    EXPECT_EQ(Time::Scale(), 0);

    // The time scale is 0 here, yet the popup finishes opening, since the next switch is accepted.
    // Its motion must not depend on game time, or a paused game could not be left.
    RunSeconds(0.5f);
    EXPECT_EQ(speakers().music, "Level");
    ui().ShowPreviousPage();
    // Time resumes as soon as the switch is made, while the panel stays open until its closing
    // motion ends.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(IsOpen("Pause"));
    RunSeconds(0.5f);
    EXPECT_FALSE(IsOpen("Pause"));

    // Field was the first page shown, so there is nothing to go back to and the call changes
    // nothing.
    ui().ShowPreviousPage();
    EXPECT_TRUE(ui().IsCurrentPage("Field"));
}

TEST_F(Pages, NoPageIsShownUntilTheSceneShowsItsFirst) {
    EXPECT_TRUE(IsOpen("Hud")) << "the start call of the scene";
    // No start call this time. The default page is already the current one by name, but no panel
    // has been touched: Hud stays closed and Map stays open.
    LoadInterface(R"(
        <UIAssistant><pages><Page name="Field" panels="Hud" default_page="true"/></pages></UIAssistant>
        <Object name="Hud" active="false"><CPanel/></Object>
        <Object name="Map"><CPanel/></Object>)");
    RunSeconds(0.5f);
    EXPECT_EQ(ui().GetCurrentPage()->name, "Field");
    EXPECT_FALSE(IsOpen("Hud"));
    EXPECT_TRUE(IsOpen("Map"));
}

TEST_F(Pages, SwitchesSpareFrozenPanelsIgnoreRepeatsAndRememberAHundredPages) {
    int switches = 0;
    UIAssistant::onShowPage.Add([&](const auto&) { ++switches; });
    ui().FreezPanel("Hud");
    // One switch counts out of three calls: the second Map is already current and Nowhere is no
    // page. The frozen Hud stays open although Map does not list it.
    for (const char* name : {"Map", "Map", "Nowhere"}) ui().ShowPage(name);
    EXPECT_EQ(switches, 1);
    EXPECT_TRUE(IsOpen("Hud"));

    // Map is current when the loop starts, so each of the 150 calls is a real switch. Of the
    // pages, 100 are remembered with the current one among them, which leaves 99 steps back.
    for (int i = 0; i < 150; ++i) ui().ShowPage(i % 2 == 0 ? "Field" : "Map");
    switches = 0;
    for (int i = 0; i < 150; ++i) ui().ShowPreviousPage();
    EXPECT_EQ(switches, 99);
}

TEST_F(Pages, APanelThatIsCutShortNeverBlocksLaterSwitches) {
    ui().ShowPage("Pause");
    // Deactivating the panel in mid-motion must take it out of the shared count; left above zero,
    // the count would hold up later switches.
    Named("Pause").SetActive(false);
    EXPECT_EQ(CPanel::uiAnimation, 0);

    ui().SetPanelVisible("Pause", true);
    // The immediate call overtakes the motion just begun and must leave the panel fully shown, not
    // stuck at a partial alpha.
    ui().SetPanelVisible("Pause", true, /*immediate=*/true);
    EXPECT_EQ(CPanel::uiAnimation, 0);
    EXPECT_EQ(Named("Pause").Require<CanvasGroup>().alpha, 1);

    ui().SetPanelVisible("Pause", false);
    Load();
    EXPECT_EQ(CPanel::uiAnimation, 0);
    EXPECT_TRUE(IsOpen("Hud"));
}

TEST_F(Pages, AQuestionStaysUntilAnsweredAndAnotherMayFollowAtOnce) {
    Question& question = *Question::main;
    // A question without answers could never be closed, so it does not open at all.
    question.Ask("Title", "Text", {});
    EXPECT_FALSE(IsOpen("Question"));

    question.Ask("Title", "Text", {"Tea", "Cake"});
    RunScript("wait 1\nback\nexpect page = \"Quit PopUp\"\nexpect hidden Answer2");
    ui().ShowPage("Map");
    // The back key and the switch to Map have left the question open. The first answer counts: the
    // tap on Answer0 comes while the panel is closing, and the result stays 1.
    RunScript("tap Answer1\ntap Answer0 anyway");
    EXPECT_FALSE(question.Wait());
    EXPECT_EQ(question.GetResult(), 1);

    ASSERT_TRUE(IsOpen("Question"));
    // The panel is still closing from the first question, and the new one must take it over with
    // its own answers and result.
    question.Ask("Title", "Text", {"A", "B", "C", "D"});
    RunScript("wait 1\nexpect text Answer2 C\ntap Answer2");
    EXPECT_EQ(question.title->text, "Title");
    EXPECT_EQ(question.GetResult(), 2);
}

TEST_F(Pages, TheRatePromptWaitsForASeasonedPlayerAndRespectsEachAnswer) {
    // Advances the clock, loads the interface anew and opens Map, then gives the prompt five
    // frames to appear. The hours add up from call to call.
    const auto isAskedAfter = [&](std::chrono::hours absence) {
        clock().Advance(absence);
        Load();
        ui().ShowPage("Map");
        RunFrames(5);
        return Question::IsOpen();
    };
    const auto complete = [](int level) {
        CurrentUser::main().UpdateLevelStatistic(level, [](auto& statistic) { statistic.bestScore = 1; });
    };
    using namespace std::chrono_literals;

    complete(9);
    EXPECT_FALSE(isAskedAfter(0h)) << "just launched";
    // Clearing the sessions also drops the result of level 9, so the next check sees level 8
    // alone. It is an hour after launch by then, and level 8 is not enough.
    CurrentUser::main().sessions.clear();
    complete(8);
    EXPECT_FALSE(isAskedAfter(1h));
    complete(9);
    Prefs::SkipRateUs.Set(1);

    ASSERT_TRUE(isAskedAfter(0h)) << "declining the house's own prompt is another matter";
    RunScript("expect text Answer1 Later\ntap Answer1");
    // "Later" holds the prompt back for about a day: not after 23 hours, but after 25. Answer2
    // holds it for about three days, not after 71 hours but after 73.
    EXPECT_FALSE(isAskedAfter(23h));
    ASSERT_TRUE(isAskedAfter(2h));
    RunScript("tap Answer2");
    EXPECT_FALSE(isAskedAfter(71h));
    ASSERT_TRUE(isAskedAfter(2h));
    // Answer0 opens one address and ends the prompting for good, as the 1000 hours below show.
    RunScript("tap Answer0");
    EXPECT_EQ(platform::HeadlessDevice::Get().openedUrls.size(), 1u);
    EXPECT_FALSE(isAskedAfter(1000h));
}

// The account layer asks its conflict question once the panels have settled, as the prompt does: were the prompt to
// ask over it, the player's "Yes" to rating would take the cloud's copy of the progress.
TEST_F(Pages, TheRatePromptNeverAsksOverAQuestionAskedAsThePopupSettles) {
    // An hour and a completed level 9 make the prompt due, so it could appear here if nothing held
    // it back.
    clock().Advance(std::chrono::hours(1));
    CurrentUser::main().UpdateLevelStatistic(9, [](auto& statistic) { statistic.bestScore = 1; });
    LoadInterface(R"(
        <UIAssistant><pages><Page name="Map" panels="Map" tags="POPUP"/></pages></UIAssistant>
        <Object name="Map" active="false"><CanvasGroup/><CPanel show="ui/fade-in"/></Object>
        <Use template="shell/dialogs"/>)");
    ui().ShowPage("Map");
    RunFrames(1);
    // Makes sure the fade is running. Without it the loop below would end at once and the question
    // would not meet the moment of settling.
    ASSERT_GT(CPanel::uiAnimation, 0);
    while (CPanel::uiAnimation > 0) RunFrames(1);
    Question::main->Ask("Keep which?", "Text", {"Online", "Offline", "Cancel"});
    RunFrames(5);
    RunScript("expect text Answer0 Online\ntap Answer0");
    // The tap on Answer0 has to reach the question asked here. Had the prompt taken its place, the
    // same tap would have recorded a rating and opened an address.
    EXPECT_EQ(Question::main->GetResult(), 0);
    EXPECT_EQ(platform::Store::Get().GetInt("rateit.rated"), 0);
    EXPECT_TRUE(platform::HeadlessDevice::Get().openedUrls.empty());
}

TEST_F(Pages, OpeningATabClosesTheOthersAndOffersItsTutorialOnce) {
    // The same three names serve as panels and as buttons, so each object is both the tab's
    // content and its button.
    LoadInterface(R"(
        <Object name="Tabs">
          <MainUIManager Panels="A, B, C" Buttons="A, B, C"/>
          <Object name="Window">
            <Object name="A"><MainUIButton/></Object>
            <Object name="B"><MainUIButton/></Object>
            <Object name="C"><MainUIButton/></Object>
          </Object>
        </Object>)");
    std::string offered;
    // Names are appended, so a second offer would show up as a doubled string.
    app_ports::offerTutorial.Connect([&](std::string_view name) { offered += name; });
    EXPECT_FALSE(IsOpen("Window"));
    EXPECT_TRUE(Named("Tabs").Require<MainUIManager>().analyticsManager);
    Named("Window").SetActive(true);
    EXPECT_TRUE(IsOpen("A"));

    // Panels count from 0, so 2 is C. The repeated call opens nothing new and must not offer the
    // tutorial again.
    for (int i = 0; i < 2; ++i) Named("Tabs").Require<MainUIManager>().OpenPanel(2);
    RunSeconds(0.3f);
    EXPECT_FALSE(IsOpen("A"));
    EXPECT_TRUE(IsOpen("C"));
    EXPECT_EQ(offered, "FriendsKey");
}

}  // namespace
}  // namespace lark
