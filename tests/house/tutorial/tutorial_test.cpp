/*
 * Walks through tutorials with scripted taps, either in a small scene written around the test's
 * own steps or in the game's scenes. A tutorial shows one step at a time, and a tap on the step's
 * target, or anywhere if the step allows it, leads to the next. The store keeps a number for each
 * tutorial under its name with _FTUE added; tests set it to 0 to have the tutorial needed again.
 * The components that place highlights and arrows are tested without any tutorial running.
 */
#include "app/ports.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/cut_out_mask.h"
#include "engine/ui/image.h"
#include "house/tutorial/tutorial_helpers.h"
#include "house/tutorial/ui_first_time_manager.h"
#include "platform/store.h"
#include "support/game_fixture.h"

namespace lark {
namespace {

using UIScripts::FTUE::UIFirstTimeManager;

// Tests of whole steps go through Begin; those of helpers or of the game's own tutorials load
// their scene directly.
class Tutorials : public GameFixture {
protected:
    /// Each step speaks on the overlay's panel.
    static std::string Speaking(std::string_view steps) {
        std::string spoken(steps);
        // The text goes in right behind the tag's name and space, and the search resumes there. It
        // contains no step tag itself, so the loop moves on to the next step and ends. A step
        // written without an attribute after its name is not found.
        for (size_t at = 0; (at = spoken.find("<S ", at)) != std::string::npos; at += 3)
            spoken.insert(at + 3, R"(ConversationPanel="Advice" messageText="Advice/AdviceText" )");
        return spoken;
    }

    // The steps and the extra objects are pasted into the scene as they are. Button A is there
    // from the start, while Late is inactive and carries a step for index 1, the second one, which
    // it can supply when it is activated.
    void Begin(std::string_view name, std::string_view steps, std::string_view more = {}) {
        // The scene has to exist as a resource before the game is started in it, and the tutorial
        // can begin only once the scene with its manager is loaded.
        AddResource("scenes/Taught.xml", fmt::format(R"xml(<Scene><Use template="shell/services"/>
            <Object name="Interface"><Canvas/>
              <UIAssistant><pages><Page name="Main" default_page="true"/>
                <Page name="Quit PopUp" panels="Quit PopUp" setTimeScale="false"/></pages></UIAssistant>
              <StartCalls onStart="UIAssistant.ShowPage(Main)"/>
              <Use template="ui/green-button" name="A" y="-600"/>
              <Use template="ui/green-button" name="Late" y="600" active="false">
                <ButtonToFTStep m_tutorialName="{0}" m_stepIndex="1"><m_step target="." messageString="late"
                  ConversationPanel="/Tutorial/Advice" messageText="/Tutorial/Advice/AdviceText"/></ButtonToFTStep>
              </Use>
              {2}
              <Use template="tutorial/overlay"><UIFirstTimeManager><m_UiTutorials>
                <Tutorial m_name="{0}"><m_TargetSteps>{1}</m_TargetSteps></Tutorial>
              </m_UiTutorials></UIFirstTimeManager></Use>
              <Use template="shell/dialogs"/>
            </Object></Scene>)xml",
                                                     name, Speaking(steps), more));
        StartGame("Taught");
        UIFirstTimeManager::BeginTutorial(name);
        RunSeconds(0.5f);
    }
};

TEST_F(Tutorials, WaitForATapOnEachTargetWhichAloneGetsThrough) {
    // The second step has no target of its own and waits for Late; the third may be ended by a tap
    // anywhere.
    Begin("T", R"(<S messageString="one" target="A"/><S messageString="two" useOverrideSystem="true"/>
                  <S messageString="three" target="A" m_clickAnyware="true"/>)");
    const auto clicks = std::make_shared<int>();
    Named("A").Require<Button>().onClick.Add([clicks] { ++*clicks; });
    // The first tap hits neither button, and the drag starts on A but ends away from it. Neither
    // may lead on, so the text is still that of step one until A is tapped properly.
    RunScript(R"(tap 0,300
                 drag 0,-600 0,300
                 expect text AdviceText one
                 tap A
                 expect text AdviceText two)");
    // Until its control comes, the override step keeps the cut-out on the last target.
    EXPECT_EQ(Named("CutOut").Require<CutOutMask>().target.get(), &Named("A"));
    // Late now supplies the second step: the text changes from two to late, and a tap on A, the
    // former target, no longer gets through.
    Named("Late").SetActive(true);
    RunScript(R"(wait 0.1
                 expect text AdviceText late
                 tap A anyway
                 expect text AdviceText late
                 tap Late)");
    // The tutorial counts as needed until its last step is done, not just until it has been shown.
    EXPECT_TRUE(UIFirstTimeManager::NeedToShowFTUE("T"));
    RunScript("tap A anyway\n until hidden Tutorial within 1");
    EXPECT_FALSE(UIFirstTimeManager::NeedToShowFTUE("T"));
    // Of the three taps on A only the first reached the button. The one during the late step was
    // held back, and the last one ended the tutorial without clicking A.
    EXPECT_EQ(*clicks, 1);
}

TEST_F(Tutorials, TheTaskWindowStaysOpenFromTheSecondStepToTheFourth) {
    Begin(
        "TaskButton",
        R"(<S messageString="one" target="A"/><S messageString="two" target="Window/List/First" m_clickAnyware="true"/>
             <S messageString="three" m_clickAnyware="true"/><S messageString="four" m_clickAnyware="true"/>
             <S messageString="five" m_clickAnyware="true"/>)",
        R"(<Object name="Window" y="200"><Ref Close_btn="./Close"/>
               <Use template="ui/green-button" name="Close" y="300"/>
               <Object name="List"><Use template="ui/green-button" name="First"/>
                 <Object name="Second" y="-200"><Use template="ui/green-button" name="Play"/></Object></Object>
             </Object>)");
    // Both flags are turned round, so true means that the button cannot be used. Play stands in
    // the list's second row, outside the target of the second step.
    const auto locked = [] {
        return std::pair(!Named("Close").Require<Button>().interactable, !Named("Play").Require<Button>().interactable);
    };
    EXPECT_EQ(locked(), std::pair(false, false));
    // The first tap leads to step two, the next to step three, both with the buttons locked. The
    // third tap brings step four, which releases them.
    for (const auto& [tap, expected] : {std::pair("tap A", true), {"tap 0,0", true}, {"tap 0,0", false}}) {
        RunScript(tap);
        EXPECT_EQ(locked(), std::pair(expected, expected)) << tap;
    }
}

TEST_F(Tutorials, NeverTrapThePlayer) {
    // No step here allows a tap anywhere, but none has a target that can be tapped: Late is
    // inactive, A is destroyed before its turn, and the others name none. Three taps on empty
    // space must then lead through to the fourth text.
    Begin("T", R"(<S messageString="hidden" target="Late"/><S messageString="gone" target="A"/>
                  <S messageString="none"/><S messageString="last"/>)");
    Named("A").Destroy();
    // Going back and choosing to stay must return to the same step, not skip or end it.
    RunScript(R"(back
                 tap Stay
                 until text AdviceText hidden within 1
                 tap 0,0
                 tap 0,0
                 tap 0,0
                 expect text AdviceText last)");
}

TEST_F(Tutorials, TheCalendarIsTaughtOnce) {
    // Both tutorials are made needed, so the checks below show what beginning one of them does to
    // the other.
    platform::Store::Get().SetInt("ZZDailyReward_FTUE", 0);
    platform::Store::Get().SetInt("ZLevel9OnBoard_FTUE", 0);
    Begin("ZLevel9OnBoard", R"(<S messageString="one"/><S messageString="two"/>)");
    EXPECT_FALSE(UIFirstTimeManager::NeedToShowFTUE("ZZDailyReward"));
    EXPECT_TRUE(UIFirstTimeManager::NeedToShowFTUE("ZLevel9OnBoard"));

    RunScript("scene Taught");
    // The first showing was broken off by the change of scene. Beginning it a second time settles
    // it at once, although its first step is still shown.
    UIFirstTimeManager::BeginTutorial("ZLevel9OnBoard");
    EXPECT_FALSE(UIFirstTimeManager::NeedToShowFTUE("ZLevel9OnBoard"));
    RunScript("until text AdviceText one within 1");
}

TEST_F(Tutorials, HelpersKeepAHighlightOnItsTargetAndShowAnArrowAfterATalk) {
    LoadScene(R"(<Object name="Holder" position="5 0"><Object name="Target" scale="2"><FTUIHelper/></Object></Object>
                 <Object name="Ring"><HighlightReplicate m_t="Target" m_me="."/><TutorialConversation arrow="Arrow"/></Object>
                 <Object name="Arrow" active="false"/>)");
    // The position is local to the holder at (5, 0), so (1, 3) becomes (6, 3) in the world, which
    // is where the ring must be.
    Named("Target").transform().position = {1, 3};
    RunFrames(2);
    EXPECT_EQ(Named("Ring").transform().WorldPosition(), Vec2(6, 3));
    EXPECT_EQ(Named("Ring").transform().scale, Vec2(2, 2));
    EXPECT_EQ(Named("Target").Require<FTUIHelper>().Rectposition.get(), &Named("Target"));
    // With its target gone the ring has to stay where it was, without reaching for the destroyed
    // object.
    Named("Target").Destroy();
    RunFrames(2);
    EXPECT_EQ(Named("Ring").transform().WorldPosition(), Vec2(6, 3));

    IConversation& talk = Named("Ring").Require<TutorialConversation>();
    talk.OnConversationStep();
    EXPECT_FALSE(Named("Arrow").IsActive());
    talk.OnConversationFinish();
    EXPECT_TRUE(Named("Arrow").IsActive());
}

TEST_F(Tutorials, EveryShippedOneCanBeFollowedToItsEnd) {
    StartGame("HouseOne");
    // The house has its tutorials on entry, while those of a level need a level in play, hence the
    // longer second entrance.
    for (const std::string_view entrance : {"wait 1", "scene Level\n tap LevelSelectedPopup/Play\n wait 3"}) {
        RunScript(entrance);
        for (const auto& tutorial : UIFirstTimeManager::instance->m_UiTutorials) {
            // Resetting the number makes each one needed again, even if an earlier pass or the
            // start of the scene has already shown it.
            platform::Store::Get().SetInt(tutorial.m_name + "_FTUE", 0);
            app_ports::offerTutorial(tutorial.m_name);
            RunScript("until Tutorial within 1\n follow");
            EXPECT_FALSE(UIFirstTimeManager::NeedToShowFTUE(tutorial.m_name)) << tutorial.m_name;
        }
    }
}

TEST_F(Tutorials, TheHandPointsAtItsButtonTurnedAsTheStepSays) {
    StartGame("HouseOne");
    RunScript("set level 9");
    platform::Store::Get().SetInt("ZLevel9OnBoard_FTUE", 0);
    // The level and the number are set first, because it is entering the house again that brings
    // up the tutorial.
    RunScript("scene HouseOne\n until Tutorial/Hand within 2");
    const Object& hand = *Named("Tutorial").FindDescendant("Hand");
    EXPECT_TRUE(Named("CalendarButton").transform().WorldRect().Contains(hand.transform().WorldPosition()))
        << "the fingertip is off the button";
    EXPECT_THAT(hand.transform().rotation, testing::AnyOf(194.0f, 20.0f));
    // The sign of this scale decides which way the picture is turned, so it must be the same a
    // frame later.
    const float side = hand.children()[0].transform().scale.x;
    RunFrames();
    EXPECT_EQ(hand.children()[0].transform().scale.x, side) << "the hand flickers from side to side";
}

TEST_F(Tutorials, AHighlightFollowsItsMarkAndAnArrowIsShownOnce) {
    LoadScene(
        R"(<Object name="Shelf" position="3 0"><Object name="Mark" position="1 2" rotation="30" scale="2"/></Object>
        <Object name="Glow"><HighlightReplicate m_t="Mark" m_me="Glow"/><FTUIHelper/><TutorialConversation arrow="Arrow"/></Object>
        <Object name="Arrow" active="false"><FTUIDestroy/></Object>)");
    RunFrames();
    const Object& glow = Named("Glow");
    // The mark's place adds up with its shelf's, (3, 0) + (1, 2) = (4, 2), while rotation and
    // scale come from the mark alone.
    EXPECT_EQ(glow.transform().WorldPosition(), Vec2(4, 2));
    EXPECT_EQ(glow.transform().rotation, 30);
    EXPECT_EQ(glow.transform().scale, Vec2(2));
    EXPECT_EQ(glow.Require<FTUIHelper>().Rectposition.get(), &glow);

    // A handle, not a reference, because the arrow is destroyed as soon as it is deactivated and
    // the handle can then tell that it is empty.
    const Handle<Object> arrow = Named("Arrow");
    glow.Require<TutorialConversation>().OnConversationFinish();
    EXPECT_TRUE(arrow->IsActive());
    arrow->SetActive(false);
    EXPECT_FALSE(arrow);
}

}  // namespace
}  // namespace lark
