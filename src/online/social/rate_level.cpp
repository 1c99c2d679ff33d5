/*
 * Takes one like or dislike, reports it to analytics, and puts a thank-you in place of the two
 * buttons. `OnRateLevel` follows after `seconds`.
 */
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
        .Field("thankYouText", &RateLevel::thankYouText)
        .Field("seconds", &RateLevel::seconds)
        .Field("OnRateLevel", &RateLevel::OnRateLevel)
        .Action("RateLevelAnalytics", &RateLevel::RateLevelAnalytics);
}

void RateLevel::OnCreate() {
    analyticsManager = Locator::Get<AnalyticsManager>();
}

void RateLevel::RateLevelAnalytics(bool like) {
    // Without an analytics manager an answer changes nothing, and the buttons stay. After the
    // first answer `levelRated` turns further ones away, so the event is invoked once.
    if (!analyticsManager || levelRated) return;
    analyticsManager->LevelRated(like);
    levelRated = true;
    for (const Handle<Object> button : {likeButton, dislikeButton}) HudElement::SetShown(button, false);
    thankYouText->SetActive(true);
    StartSequence(After(seconds, [this] { OnRateLevel.Invoke(); }));
}

}  // namespace lark
