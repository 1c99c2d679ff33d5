#include "match3/session/map/score_star_from_memory.h"

#include "engine/scene/description.h"
#include "match3/session/flow/level_assistant.h"
#include "profile/current_user.h"

namespace lark {

void ScoreStarFromMemory::Describe(Description<ScoreStarFromMemory>& type) {
    type.Field("stars", &ScoreStarFromMemory::stars);
}

int ScoreStarFromMemory::HowManyStars(int level) {
    const auto design = LevelAssistant::main->GetDesign(level);
    if (!design) return 0;
    // Unlike the stars of a session, a best score equal to a threshold does not earn that star.
    const int best = CurrentUser::main().GetScore(level);
    if (best > design->thirdStarScore) return 3;
    if (best > design->secondStarScore) return 2;
    return best > design->firstStarScore ? 1 : 0;
}

void ScoreStarFromMemory::Resresh() const {
    for (int left = HowManyStars(level); Object & star : Alive(stars)) star.SetActive(left-- > 0);
}

}  // namespace lark
