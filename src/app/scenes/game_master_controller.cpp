/*
 * Sets up the start menu and handles its play button. OnCreate makes whichever of the two services
 * is not registered, then picks a random track for both the music player and the page "UI_Canvas".
 * A press on play runs LoadDesignScene, where AdvanceRoute picks the scene and also records the
 * progress, so calling it just to look up the target would change the story.
 */
#include "app/scenes/game_master_controller.h"

#include <array>

#include "app/c_utils.h"
#include "app/pages/ui_assistant.h"
#include "app/ports.h"
#include "app/scenes/game_manager.h"
#include "app/scenes/house_route.h"
#include "app/scenes/scene_buttons.h"
#include "app/scenes/scene_index.h"
#include "app/sound/audio_assistant.h"
#include "app/utils/lists.h"
#include "core/locator.h"
#include "engine/engine.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "platform/random.h"
#include "profile/prefs.h"

namespace lark {
namespace {

constexpr std::array<std::string_view, 3> kMenuTracks{"Menu", "Learning", "Pretty"};

/// Where the play button leads. It notes each milestone as it is passed.
int AdvanceRoute() {
    if (!Prefs::IntroFinished.Get()) {
        Prefs::IntroFinished.Set(1);
        return SceneIndex::kIntro;
    }
    return AdvanceHouseRoute();
}

}  // namespace

void GameMasterController::Describe(Description<GameMasterController>& type) {
    type.Field("playButton", &GameMasterController::playButton)
        .Field("gameMaster", &GameMasterController::gameMaster)
        .Field("analyticsManager", &GameMasterController::analyticsManager)
        .Action("LoadDesignScene", &GameMasterController::LoadDesignScene)
        .Action("CloseGame", &GameMasterController::CloseGame);
}

void GameMasterController::LoadDesignScene() {
    // Switched off before the route advances: on a first run a second press would find the intro
    // marked as finished and lead to a house.
    playButton->playBtn->interactable = false;
    CUtils::LoadScene(AdvanceRoute());
}

void GameMasterController::CloseGame() {
    Engine::Quit();
}

void GameMasterController::OnCreate() {
    // GameManager registers itself when it is created, so coming back to the menu while one is
    // registered does not make a second.
    if (!Locator::Get<GameManager>() && gameMaster) newMaster = gameMaster->Instantiate();
    if (!app_ports::analyticsReporterRegistered() && analyticsManager) {
        newAnalyticsManager = analyticsManager->Instantiate();
    }

    AudioAssistant* player = Get<AudioAssistant>();
    if (!player) return;
    const std::string_view track = CUtils::GetRandom(kMenuTracks);
    player->PlayMusicNoFade(track);
    UIAssistant* pages = Get<UIAssistant>();
    if (!pages) return;
    // The search runs from the end, so the last page of that name is taken. ShowPage plays a
    // page's soundtrack, and writing the track here makes it ask for the tune that was picked.
    const auto page =
        std::ranges::find(pages->pages.rbegin(), pages->pages.rend(), "UI_Canvas", &UIAssistant::Page::name);
    if (page != pages->pages.rend()) page->soundtrack = track;
}

}  // namespace lark
