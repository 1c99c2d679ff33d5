/*
 * Decides which stars have been earned and shows them when the owning object is enabled. Both
 * components share one comparison of a star's score with the score reached, taken from the running
 * session or from the selected level's record. Nothing here listens for score changes, so a star
 * earned while the object stays enabled appears at the next enabling.
 */
#include "match3/session/hud/score_stars.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "match3/session/flow/session_info.h"
#include "profile/current_user.h"

namespace lark {
namespace {

/// By the session's score, or else by the best score of the selected level.
bool IsEarned(StarType star, bool fromCurrentScore) {
    // This way needs a running session, the other a selected level. Reaching a star's score
    // exactly is enough to earn it.
    if (fromCurrentScore) return SessionInfo::current->design().ScoreFor(star) <= SessionInfo::current->score;
    return LevelDesign::selected->ScoreFor(star) <= CurrentUser::main().GetScore(LevelDesign::selected->number);
}

}  // namespace

void ScoreStar::Describe(Description<ScoreStar>& type) {
    type.Field("fromCurrentScore", &ScoreStar::fromCurrentScore)
        .Field("star1", &ScoreStar::star1)
        .Field("star2", &ScoreStar::star2)
        .Field("star3", &ScoreStar::star3)
        .Field("starType", &ScoreStar::starType);
}

void ScoreStar::OnCreate() {
    if (ClipPlayer* own = Get<ClipPlayer>()) anim = *own;
}

void ScoreStar::OnEnable() {
    star1->SetActive(GetStar(StarType::First));
    star2->SetActive(GetStar(StarType::Second));
    star3->SetActive(GetStar(StarType::Third));
}

// Each call overwrites `filled`, so after `OnEnable` it holds the answer for the third star.
bool ScoreStar::GetStar(StarType star) {
    filled = IsEarned(star, fromCurrentScore);
    if (anim && filled) anim->SetEnabled(true);
    return filled;
}

void StarImageActivator::Describe(Description<StarImageActivator>& type) {
    type.Field("starType", &StarImageActivator::starType)
        .Field("fromCurrentScore", &StarImageActivator::fromCurrentScore);
}

void StarImageActivator::OnCreate() {
    image = Require<Image>();
}

void StarImageActivator::OnEnable() {
    image->SetEnabled(GetStar(starType));
}

bool StarImageActivator::GetStar(StarType star) const {
    return IsEarned(star, fromCurrentScore);
}

}  // namespace lark
