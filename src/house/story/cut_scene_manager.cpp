/*
 * Waits out the intro clip and loads the next scene once, whether the timer or the player asks
 * first.
 */
#include "house/story/cut_scene_manager.h"

#include <utility>

#include "app/c_utils.h"
#include "app/scenes/house_route.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/description.h"
#include "engine/sequence/waits.h"
#include "profile/prefs.h"

namespace lark {

void CutSceneManager::Describe(Description<CutSceneManager>& type) {
    type.Field("animations", &CutSceneManager::animations)
        .Field("delay", &CutSceneManager::delay)
        .Action("SkipCutScene", &CutSceneManager::SkipCutScene);
}

void CutSceneManager::OnStart() {
    Prefs::IntroFinished.Set(1);
    // A clip of 10 seconds with a delay of 2 is left after 8.
    StartSequence(After(animations->defaultClip.length() - delay, [this] { SkipCutScene(); }));
}

void CutSceneManager::SkipCutScene() {
    // The timer may still fire after a skip; without the flag the route would advance twice.
    if (!std::exchange(skipping, true)) CUtils::LoadScene(AdvanceHouseRoute());
}

}  // namespace lark
