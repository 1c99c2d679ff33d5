/*
 * Checks the ways from one scene to another: the Play button, CUtils::LoadScene,
 * SceneChangeManager and the button components. Loads through CUtils first cover the screen by way
 * of the one ScreenFader and change the scene once it is hidden; loads by name go without the
 * cover. The fader outlives the scenes, so its status carries over from one step to the next, and
 * a test has to uncover the screen before it can ask for another covered load.
 */
#include "app/c_utils.h"
#include "app/scenes/scene_buttons.h"
#include "app/scenes/scene_change_manager.h"
#include "app/scenes/scene_index.h"
#include "app/scenes/screen_fader.h"
#include "core/localization_assistant.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "platform/store.h"
#include "profile/current_user.h"
#include "profile/prefs.h"
#include "support/shell_fixture.h"

namespace lark {
namespace {

using Status = ScreenFader::Status;

class SceneRouting : public ShellFixture {
protected:
    void SetUp() override {
        // The name is a std::string because it is joined to a literal below; two plain character
        // pointers cannot be added.
        for (const std::string name : {"Intro", "HouseOne", "HouseTwo"}) {
            AddResource("scenes/" + name + ".xml", R"(<Scene><Use template="shell/services"/></Scene>)");
        }
        StartGame();
    }

    static ScreenFader& fader() { return *ScreenFader::instance; }
};

TEST_F(SceneRouting, PlayLeadsToTheIntroThenToTheHouseThatIsUnfinished) {
    const auto play = [&] {
        RunScript("tap Play\nwait 1");
        const std::string reached = Scenes::ActiveName();
        // The Intro uncovers itself, while the houses stay covered until something calls FadeOut,
        // which the next line does for them.
        EXPECT_EQ(fader().status, reached == "Intro" ? Status::Clear : Status::Covered);
        fader().FadeOut();
        RunSeconds(0.5f);
        // A later load of the menu stays covered.
        CUtils::LoadScene(SceneIndex::kMenu);
        RunSeconds(0.5f);
        EXPECT_EQ(fader().status, Status::Covered);
        fader().FadeOut();
        RunSeconds(0.5f);
        return reached;
    };
    Prefs::IntroFinished.Set(0);
    EXPECT_EQ(play(), "Intro");
    // The flag was cleared once, before the first play, and is not set by the test again, yet this
    // play no longer leads to the Intro.
    CurrentUser::main().currentLevel = 223;
    EXPECT_EQ(play(), "HouseOne");
    // Level 224 still leads to HouseOne once. After that visit Contest-Result is 1, and the same
    // level leads on to HouseTwo.
    CurrentUser::main().currentLevel = 224;
    EXPECT_EQ(play(), "HouseOne");
    EXPECT_EQ(platform::Store::Get().GetInt("Contest-Result"), 1);
    EXPECT_EQ(play(), "HouseTwo");
    // Of all the scenes loaded on the way, none has left a second fader behind.
    EXPECT_EQ(Scenes::FindAll<ScreenFader>().size(), 1u);
}

TEST_F(SceneRouting, TheFadeKeepsGameTimeAndAnUncoveringWaitsOnlyForItsDelay) {
    const std::string menu = Scenes::ActiveName();
    Time::SetScale(0);
    CUtils::LoadScene(SceneIndex::kHouseOne);
    RunSeconds(0.5f);
    EXPECT_EQ(Scenes::ActiveName(), menu) << "a paused game holds the fade still";
    EXPECT_EQ(fader().status, Status::Covering);
    Time::SetScale(1);
    RunSeconds(0.5f);
    // The screen has not been uncovered since HouseOne was loaded, so this request is dropped and
    // not kept for later.
    CUtils::LoadScene(SceneIndex::kHouseTwo);
    RunSeconds(0.5f);
    EXPECT_EQ(Scenes::ActiveName(), "HouseOne");

    // Two uncoverings are under way: one waits a second, the other starts at once and has cleared
    // the screen after 0.3 seconds.
    fader().FadeOut(1);
    fader().FadeOut();
    RunSeconds(0.3f);
    EXPECT_EQ(fader().status, Status::Clear);
    // On a clear screen this does nothing, and it does not undo the covering asked for next. With
    // kNone the screen is covered without loading a scene.
    fader().FadeOut();
    fader().FadeIn(SceneIndex::kNone);
    RunSeconds(0.3f);
    EXPECT_EQ(fader().status, Status::Covered);
    // By now 1.6 seconds have passed since the delayed call, which neither the quick uncovering
    // nor the new cover has cancelled.
    RunSeconds(1);
    EXPECT_EQ(fader().status, Status::Clear) << "the first uncovering, once its second has passed";
}

TEST_F(SceneRouting, TheCoverStaysInPlaceAndTakesTapsOnlyWhileTheScreenIsHidden) {
    LoadInterface(R"(<Object name="Go" anchor="fill"><Button/></Object>)");
    const Object& cover = fader().uieffect->object();
    // Asks what a tap in the middle of the screen would hit, without pressing it. The button fills
    // the screen, so the cover alone can come between.
    const auto tapped = [] { return Pointer::TopmostAt(Screen::Bounds().At({0.5f, 0.5f})); };
    EXPECT_EQ(tapped(), &Named("Go"));

    fader().FadeIn(SceneIndex::kNone);
    RunSeconds(0.5f);
    EXPECT_EQ(tapped(), &cover) << "a tap on the hidden screen would press a button the player cannot see";
    fader().FadeOut();
    RunSeconds(0.5f);
    EXPECT_EQ(fader().status, Status::Clear);
    // The cover is not switched off when the screen is clear, so it must let taps through by other
    // means than being inactive.
    EXPECT_TRUE(cover.IsActive());
    EXPECT_EQ(tapped(), &Named("Go"));
}

TEST_F(SceneRouting, ALoadByNameShowsItsPanelUntilTheSceneIsThere) {
    LoadScene(R"(<Object><SceneChangeManager/><Object name="Spinner" active="false"/></Object>)");
    SceneChangeManager::instance->ChangeScene("HouseTwo");
    // The panel shows within the call itself, before a frame has run.
    EXPECT_TRUE(Named("Spinner").IsActive());
    RunFrames(5);
    EXPECT_EQ(Scenes::ActiveName(), "HouseTwo");
    // The spinner is still found after the change of scene, so the manager's object outlives the
    // scene it was loaded with.
    EXPECT_FALSE(Named("Spinner").IsActive());
}

TEST_F(SceneRouting, ButtonsLeadToANamedSceneAtOnceAndToTheLevelBehindTheCover) {
    AddResource("scenes/Level.xml", R"(<Scene><Use template="shell/services"/></Scene>)");
    // Loads a fresh button around the given components and clicks it directly, then waits long
    // enough for a covered load to finish.
    const auto press = [&](const std::string& button) {
        LoadInterface(R"(<Object name="Go" size="200">)" + button + "</Object>");
        Named("Go").Require<Button>().Click();
        RunSeconds(1);
    };
    press(
        R"(<GotoSceneButtonController GotoSceneName="HouseTwo"/><Button onClick="GotoSceneButtonController.OnButtonPressed"/>)");
    EXPECT_EQ(Scenes::ActiveName(), "HouseTwo");
    EXPECT_EQ(fader().status, Status::Clear);

    press(R"(<LoadGameScene/><Button onClick="LoadGameScene.LoadGame"/>)");
    EXPECT_EQ(Scenes::ActiveIndex(), SceneIndex::kLevel);
    // The level is left covered here, since nothing in its scene calls for uncovering.
    EXPECT_EQ(fader().status, Status::Covered);
}

TEST_F(SceneRouting, ThePlayButtonSaysLevelInEveryLanguage) {
    CurrentUser::main().currentLevel = 12;
    LocalizationAssistant::main->LearnLanguage(SystemLanguage::Spanish);
    // The language is Spanish, yet the word stays "Level". The first value goes into the attribute
    // as written: "false" gives the word and the number, "true" the number alone.
    for (const auto& [numberOnly, shown] : {std::pair{"false", "Level: 12"}, {"true", "12"}}) {
        LoadInterface(fmt::format(R"(<Object name="Label"><Text/><PlayButtonLevelText useNumberOnly="{}"/></Object>)",
                                  numberOnly));
        RunFrames(1);
        EXPECT_EQ(Named("Label").Require<Text>().text, shown);
    }
}

}  // namespace
}  // namespace lark
