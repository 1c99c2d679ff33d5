/*
 * Connects play controls and their labels to scene changes. PlayButton and LoadGameScene go
 * through CUtils, while GotoSceneButtonController hands its scene name straight to Scenes.
 */
#include "app/scenes/scene_buttons.h"

#include "app/c_utils.h"
#include "app/labels/item_counter.h"
#include "app/ports.h"
#include "app/scenes/scene_index.h"
#include "app/sound/audio_assistant.h"
#include "core/localization_assistant.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "profile/current_user.h"

namespace lark {

void PlayButtonReferences::Describe(Description<PlayButtonReferences>& type) {
    type.Field("playBtn", &PlayButtonReferences::playBtn).Field("buttonText", &PlayButtonReferences::buttonText);
}

void PlayButton::Describe(Description<PlayButton>& type) {
    // OnClick also names what is taken over from PressListener, so the cast picks the overload
    // with a scene index.
    type.Action("OnClick", static_cast<void (PlayButton::*)(int)>(&PlayButton::OnClick));
}

void PlayButton::OnClick(int sceneIndex) {
    // Reads the old state and switches the button off in one step. The first call finds true and
    // goes on; a further one finds false and stops, so a second touch neither loads nor saves
    // again.
    if (!std::exchange(Require<Button>().interactable, false)) return;
    CUtils::LoadScene(sceneIndex);
    AudioAssistant::Shot("UIButton");
    app_ports::raiseOnlineSave();
}

void PlayButton::OnPointerDown(const PointerEvent& /*event*/) {
    OnClick(SceneIndex::kLevel);
}

void PlayButtonLevelText::Describe(Description<PlayButtonLevelText>& type) {
    type.Field("useNumberOnly", &PlayButtonLevelText::useNumberOnly);
}

void PlayButtonLevelText::OnStart() {
    const int level = CurrentUser::main().currentLevel;
    // Written once, at the start: level 12 reads "12" or "Level: 12". This component does not
    // follow a later change of the level.
    Require<Text>().text = useNumberOnly ? std::to_string(level) : "Level: " + std::to_string(level);
}

void LoadGameScene::Describe(Description<LoadGameScene>& type) {
    type.Action("LoadGame", &LoadGameScene::LoadGame);
}

void LoadGameScene::LoadGame() {
    CUtils::LoadScene(SceneIndex::kLevel);
}

void GotoSceneButtonController::Describe(Description<GotoSceneButtonController>& type) {
    type.Field("GotoSceneName", &GotoSceneButtonController::GotoSceneName)
        .Action("OnButtonPressed", &GotoSceneButtonController::OnButtonPressed);
}

void GotoSceneButtonController::OnButtonPressed() {
    Scenes::Load(GotoSceneName);
}

}  // namespace lark
