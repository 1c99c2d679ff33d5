/*
 * Turns the best score stored for a level into zero to three stars and shows them as a single
 * picture. The picture is chosen anew each time the component is enabled or Resresh is called, on
 * whichever of the two renderers the object has.
 */
#include "match3/session/map/score_star_from_memory.h"

#include <array>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "match3/session/flow/level_assistant.h"
#include "profile/current_user.h"

namespace lark {

void ScoreStarFromMemory::Describe(Description<ScoreStarFromMemory>& type) {
    type.Field("oneStar", &ScoreStarFromMemory::oneStar)
        .Field("twoStar", &ScoreStarFromMemory::twoStar)
        .Field("threeStar", &ScoreStarFromMemory::threeStar);
}

void ScoreStarFromMemory::OnCreate() {
    image = Get<Image>();
    srenderer = Get<SpriteRenderer>();
}

int ScoreStarFromMemory::HowManyStars(int level) {
    const auto design = LevelAssistant::main->GetDesign(level);
    if (!design) return 0;
    // Unlike the stars of a session, a best score equal to a threshold does not earn that star.
    const int best = CurrentUser::main().GetScore(level);
    // The highest threshold is tried first. With thresholds 100, 200 and 300, a best score of 200
    // gives one star and 201 gives two.
    if (best > design->thirdStarScore) return 3;
    if (best > design->secondStarScore) return 2;
    return best > design->firstStarScore ? 1 : 0;
}

void ScoreStarFromMemory::Resresh() const {
    // The index is the number of stars, so the empty picture must stay first.
    const std::array pictures{Sprite{}, oneStar, twoStar, threeStar};
    const Sprite& picture = pictures.at(HowManyStars(level));
    if (image) {
        image->SetEnabled(static_cast<bool>(picture));
        image->sprite = picture;
    }
    if (srenderer) srenderer->sprite = picture;
}

}  // namespace lark
