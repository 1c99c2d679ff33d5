/*
 * Loads either house and shows the second one's button according to a stored flag, which
 * CompleteHouse1 sets. The button is checked on creation and on Refresh, so a flag set later shows
 * only after another Refresh.
 */
#include "house/rooms/change_house_scene.h"

#include "app/c_utils.h"
#include "app/scenes/scene_index.h"
#include "engine/scene/description.h"
#include "profile/prefs.h"

namespace lark {

void ChangeHouseScene::Describe(Description<ChangeHouseScene>& type) {
    type.Field("SecondHouseButton", &ChangeHouseScene::SecondHouseButton)
        .Action("LoadHouseOne", &ChangeHouseScene::LoadHouseOne)
        .Action("LoadHouseTwo", &ChangeHouseScene::LoadHouseTwo);
}

void ChangeHouseScene::LoadHouseOne() {
    CUtils::LoadScene(SceneIndex::kHouseOne, true);
}

void ChangeHouseScene::LoadHouseTwo() {
    CUtils::LoadScene(SceneIndex::kHouseTwo, true);
}

void ChangeHouseScene::Refresh() {
    // The button is optional.
    if (SecondHouseButton) SecondHouseButton->SetActive(Prefs::IsHouseOneFinished.Get() != 0);
}

void CompleteHouse1Prefs::Describe(Description<CompleteHouse1Prefs>& type) {
    // The method is static, so a lambda takes the component that an action is given.
    type.Action("CompleteHouse1", [](CompleteHouse1Prefs&) { CompleteHouse1(); });
}

void CompleteHouse1Prefs::CompleteHouse1() {
    Prefs::IsHouseOneFinished.Set(1);
}

}  // namespace lark
