#include "online/social/rate_level.h"

#include "core/locator.h"
#include "engine/scene/description.h"
#include "engine/sequence/waits.h"
#include "house/rooms/header/hud_element.h"
#include "online/analytics/analytics_manager.h"

namespace lark {

void RateLevel::Describe(Description<RateLevel>& type) {
    type.Field("likeButton", &RateLevel::likeButton)
        .Field("dislikeButton", &RateLevel::dislikeButton)
        .Field("questionText", &RateLevel::questionText)
        .Field("thankYouText", &RateLevel::thankYouText)
        .Field("seconds", &RateLevel::seconds)
        .Field("OnRateLevel", &RateLevel::OnRateLevel)
        .Action("RateLevelAnalytics", &RateLevel::RateLevelAnalytics);
}

void RateLevel::OnCreate() {
    analyticsManager = Locator::Get<AnalyticsManager>();
    SetRated(false);
}

void RateLevel::RateLevelAnalytics(bool like) {
    if (!analyticsManager || levelRated) return;
    analyticsManager->LevelRated(like);
    SetRated(true);
    StartSequence(After(seconds, [this] { OnRateLevel.Invoke(); }));
}

void RateLevel::SetRated(bool rated) {
    levelRated = rated;
    for (const Handle<Object> part : {likeButton, dislikeButton, questionText}) HudElement::SetShown(part, !rated);
    thankYouText->SetActive(rated);
}

}  // namespace lark
