/*
 * Takes the player to another scene through CUtils, and stays registered in Locator from OnCreate
 * to OnDestroy, which is how the start menu learns whether it has to make one.
 */
#include "app/scenes/game_manager.h"

#include "app/c_utils.h"
#include "app/scenes/scene_index.h"
#include "core/locator.h"
#include "engine/scene/description.h"
#include "platform/store.h"

namespace lark {

void GameManager::Describe(Description<GameManager>& type) {
    type.Action("OnClick", &GameManager::OnClick).Action("LoadGamePlayLevel", &GameManager::LoadGamePlayLevel);
}

void GameManager::OnClick(int sceneIndex) {
    CUtils::LoadScene(sceneIndex);
}

void GameManager::LoadGamePlayLevel() {
    CUtils::LoadScene(SceneIndex::kLevel);
}

int GameManager::GetSelectedRoom() {
    // As long as no choice is stored, room 1 counts as selected.
    return platform::Store::Get().GetInt("SelectedRoom", 1);
}

void GameManager::OnCreate() {
    Locator::Add(*this);
}

void GameManager::OnDestroy() {
    Locator::Remove(*this);
}

}  // namespace lark
