/*
 * Picks the house from the stored progress. The marks for the finished first house and for the
 * contest result are set together and cleared together.
 */
#include "app/scenes/house_route.h"

#include "app/scenes/scene_index.h"
#include "profile/current_user.h"
#include "profile/prefs.h"

namespace lark {
namespace {

constexpr int kFirstLevelOfHouseTwo = 224;
constexpr StoredInt kContestResult{"Contest-Result"};

}  // namespace

int AdvanceHouseRoute() {
    if (Prefs::IsHouseOneFinished.Get()) return SceneIndex::kHouseTwo;
    // Comes after the test above, so at level 224 this call still leads to house one and the next
    // to house two.
    FinishHouseOneIfReached();
    return SceneIndex::kHouseOne;
}

void FinishHouseOneIfReached() {
    if (CurrentUser::main().currentLevel < kFirstLevelOfHouseTwo) return;
    Prefs::IsHouseOneFinished.Set(1);
    kContestResult.Set(1);
}

void RewindHouseRoute(int level) {
    if (level >= kFirstLevelOfHouseTwo) return;
    Prefs::IsHouseOneFinished.Set(0);
    kContestResult.Set(0);
}

}  // namespace lark
