#include "match3/session/hud/score_stars.h"

#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "match3/session/flow/session_info.h"
#include "profile/current_user.h"

namespace lark {

void EarnedStars::Describe(Description<EarnedStars>& type) {
    type.Field("fromCurrentScore", &EarnedStars::fromCurrentScore);
}

bool EarnedStars::GetStar(StarType star) const {
    if (fromCurrentScore) return SessionInfo::current->design().ScoreFor(star) <= SessionInfo::current->score;
    return LevelDesign::selected->ScoreFor(star) <= CurrentUser::main().GetScore(LevelDesign::selected->number);
}

void ScoreStar::Describe(Description<ScoreStar>& type) {
    type.Base<EarnedStars>()
        .Field("star1", &ScoreStar::star1)
        .Field("star2", &ScoreStar::star2)
        .Field("star3", &ScoreStar::star3);
}

void ScoreStar::OnEnable() {
    star1->SetActive(GetStar(StarType::First));
    star2->SetActive(GetStar(StarType::Second));
    star3->SetActive(GetStar(StarType::Third));
}

void StarImageActivator::Describe(Description<StarImageActivator>& type) {
    type.Base<EarnedStars>().Field("starType", &StarImageActivator::starType);
}

void StarImageActivator::OnEnable() {
    Require<Image>().SetEnabled(GetStar(starType));
}

}  // namespace lark
