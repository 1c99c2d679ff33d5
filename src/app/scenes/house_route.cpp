#include "app/scenes/house_route.h"

#include "app/scenes/scene_index.h"
#include "platform/store.h"
#include "profile/current_user.h"
#include "profile/prefs.h"

namespace lark {
namespace {

constexpr int kFirstLevelOfHouseTwo = 224;

}  // namespace

int AdvanceHouseRoute() {
    if (Prefs::IsHouseOneFinished.Get()) return SceneIndex::kHouseTwo;
    if (CurrentUser::main().currentLevel >= kFirstLevelOfHouseTwo) {
        Prefs::IsHouseOneFinished.Set(1);
        platform::Store::Get().SetInt("Contest-Result", 1);
    }
    return SceneIndex::kHouseOne;
}

}  // namespace lark
