/*
 * Checks which effects, music and vibrations reach the speakers and the device. Calls to
 * AudioAssistant, taps on controls and events played on a piece all end in the same recorded
 * speakers, which the tests read back and clear where an earlier sound would spoil the count.
 * Music changes by fading, so a new tune is heard after some frames, whereas effects are recorded
 * at once. Volumes and muting carry over from one scene to the next.
 */
#include <gmock/gmock.h>

#include "app/pages/ui_assistant.h"
#include "app/ports.h"
#include "app/scenes/game_master_controller.h"
#include "app/sound/audio_assistant.h"
#include "app/sound/content_sound.h"
#include "engine/ui/image.h"
#include "platform/device.h"
#include "support/shell_fixture.h"

namespace lark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Sound : public ShellFixture {
protected:
    // Looked up on each call, because several tests load a new interface and with it may get
    // another assistant.
    static AudioAssistant& audio() { return *AudioAssistant::main; }
};

TEST(SoundLibrary, NumberedFilesAreOneSoundUnlessAFileHasThatName) {
    // Pop has no file of its own, so both numbered files belong to it. Pop1 has one and means that
    // file alone, without Pop12, and Star likewise leaves out Star1. "Po" finds nothing because
    // what follows it in the file names is not just a number.
    const SoundLibrary library({}, {"Pop1", "Pop12", "Star", "Star1"});
    EXPECT_THAT(library.FindSound("Pop")->clips, ElementsAre("Pop1", "Pop12"));
    EXPECT_THAT(library.FindSound("Pop1")->clips, ElementsAre("Pop1"));
    EXPECT_THAT(library.FindSound("Star")->clips, ElementsAre("Star"));
    EXPECT_EQ(library.FindSound("Po"), nullptr);
}

TEST_F(Sound, AnEffectPlaysOnceInAMomentEvenWhilePaused) {
    LoadInterface();
    Time::SetScale(0);
    // Four calls give two effects: the second ChipPop falls in the same moment as the first, and
    // Unheard is not a known sound.
    for (const char* name : {"ChipPop", "ChipPop", "Coin", "Unheard"}) AudioAssistant::Shot(name);
    EXPECT_EQ(speakers().effects.size(), 2u);
    // Two frames are enough for ChipPop to be heard again even at time scale 0, so the moment is
    // not measured in game time.
    RunFrames(2);
    AudioAssistant::Shot("ChipPop");
    EXPECT_EQ(speakers().effects.size(), 3u);
}

TEST_F(Sound, MusicCrossFadesAndStaysSilentWhileMuted) {
    LoadInterface();
    audio().PlayMusicNoFade("Menu");
    audio().PlayMusic("Level");
    RunFrames(3);
    EXPECT_EQ(speakers().music, "Menu");
    // Full music volume is 0.4, so below 0.15 the old tune is well into its fade while the new one
    // has yet to start.
    EXPECT_LT(speakers().musicVolume, 0.15f);
    audio().ChangeMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(speakers().musicVolume, 0.5f * 0.4f) << "a volume set in a fade is heard whole";
    // House is asked for while Level is still waiting its turn, and takes its place. The volume
    // set during the fade, 0.5 of 0.4, holds for the new tune.
    audio().PlayMusic("House");
    RunSeconds(0.5f);
    EXPECT_EQ(speakers().music, "House");
    EXPECT_FLOAT_EQ(speakers().musicVolume, 0.5f * 0.4f);

    audio().MuteButton();
    // The mute has to survive the new interface. Pretty, asked for while muted, is remembered and
    // starts once the sound is back.
    LoadInterface();
    audio().PlayMusicNoFade("Menu");
    EXPECT_EQ(speakers().music, "");
    audio().PlayMusic("Pretty");
    RunSeconds(0.5f);
    EXPECT_EQ(speakers().music, "");
    audio().MuteButton();
    RunSeconds(0.5f);
    EXPECT_EQ(speakers().music, "Pretty");

    // An unknown name fades the music out to silence and does not keep the old tune.
    audio().PlayMusic("No such tune");
    RunSeconds(0.5f);
    EXPECT_EQ(speakers().music, "");
}

TEST_F(Sound, TheSettingsWindowSetsTheVolumesOfLaterScenes) {
    StartGame();
    RunScript("tap OpenSettings\ntap MusicSwitch");
    EXPECT_EQ(speakers().musicVolume, 0);
    const auto face = [](const char* name) { return std::string(Named(name).Require<Image>().sprite.name()); };
    EXPECT_EQ(face("MusicSwitch"), "ui/round-grey") << "the switch shows the volume it has set";
    EXPECT_EQ(face("SFXSwitch"), "ui/round-teal");
    // The second tap turns the music back on, and the tap on the slider lands in its middle, for
    // half volume. After the scene is loaded again, the click of OpenSettings is the effect whose
    // volume is read below.
    RunScript("tap MusicSwitch\ntap SFXSlider\nscene Menu\ntap OpenSettings");
    EXPECT_THAT(speakers().music, testing::AnyOf("Menu", "Learning", "Pretty"));
    EXPECT_FLOAT_EQ(speakers().musicVolume, 0.4f);
    EXPECT_EQ(speakers().effects.back().name, "UIButton");
    EXPECT_NEAR(speakers().effects.back().volume, 0.5f, 0.01f);
}

TEST_F(Sound, TheMenuPlaysItsTuneFromThePlayerBesideItsController) {
    // The interface does have an assistant, but on another object than the controller, which looks
    // for one on its own object alone.
    LoadInterface(R"(<Object name="Elsewhere"><GameMasterController/></Object>)");
    EXPECT_EQ(speakers().music, "") << "the scene's player is not the controller's own";

    StartGame();
    const auto* menu = Scenes::FindObject("Interface");
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->Get<GameMasterController>(), nullptr);
    EXPECT_EQ(menu->Get<AudioAssistant>(), AudioAssistant::main);
    EXPECT_THAT(speakers().music, testing::AnyOf("Menu", "Learning", "Pretty"));
    const auto& pages = menu->Get<UIAssistant>()->pages;
    const auto page = std::ranges::find(pages, "UI_Canvas", &UIAssistant::Page::name);
    ASSERT_NE(page, pages.end());
    // The tune is one of three, so the page's soundtrack has to match the one picked; otherwise
    // showing the page would switch the music.
    EXPECT_EQ(page->soundtrack, speakers().music) << "showing the page keeps the tune";
}

TEST_F(Sound, AButtonSoundsAndASwitchOrTabDoesNot) {
    // The controls stand at different heights so that each tap meets its own.
    LoadInterface(R"(<Use template="ui/button" name="Press" y="400"/><Use template="ui/toggle" name="Switch" y="200"/>
                     <Use template="ui/tab" name="Tab" y="-200"/>)");
    for (const auto& [control, heard] : {std::pair{"Press", true}, {"Switch", false}, {"Tab", false}}) {
        SCOPED_TRACE(control);
        speakers().effects.clear();
        RunScript(fmt::format("tap {}\nwait 0.1", control));
        // Must stop the test on a mismatch, since back() on an empty list is undefined.
        ASSERT_EQ(speakers().effects.size(), heard ? 1u : 0u);
        if (heard) EXPECT_EQ(speakers().effects.back().name, "UIButton");
    }
}

TEST_F(Sound, APieceIsHeardAndFeltOnlyDuringPlay) {
    LoadInterface(R"(<Object name="Chip"><ContentSound clips="Press=ChipPress, Destroying=ChipPop"/>
                     <ContentVibration clips="Press=10, Destroying=40"/></Object>)");
    const auto playAll = [&] {
        // Landing has no clip and must pass in silence. Only the sound component is called, and
        // the vibration of the same event follows from it.
        for (const char* event : {"Destroying", "Press", "Landing"}) Named("Chip").Require<ContentSound>().Play(event);
        RunFrames(3);
    };
    playAll();
    app_ports::runningSession.Connect([] { return app_ports::SessionFacts{.isPlaying = true}; });
    playAll();
    // The count covers both rounds, so the first, before a session was running, added nothing.
    EXPECT_EQ(speakers().effects.size(), 2u);
    // Destroying asks for 40 and Press for 10 in the same frame, and a single vibration of 40
    // comes out.
    EXPECT_THAT(platform::HeadlessDevice::Get().vibrations, ElementsAre(std::chrono::milliseconds(40)));

    // A clip that names an unknown sound stops the load, while an event given twice is reported as
    // a fault and the piece still works.
    EXPECT_THROW(LoadScene(R"(<Object><ContentSound clips="Press=Unheard"/></Object>)"), std::runtime_error);
    LoadInterface(R"(<Object name="Twice"><ContentSound clips="Press=ChipPress, Press=ChipPop"/></Object>)");
    EXPECT_THAT(TakeFaults(), HasSubstr("given twice"));
    speakers().effects.clear();
    Named("Twice").Require<ContentSound>().Play("Press");
    RunFrames(3);
    ASSERT_EQ(speakers().effects.size(), 1u);
    EXPECT_EQ(speakers().effects.back().name, "ChipPress") << "the first sound given for an event is the one heard";
}

}  // namespace
}  // namespace lark
