#pragma once

#include "engine/scene/binding.h"
#include "engine/scene/component.h"

namespace lark {

class AnalyticsManager;

/// Asks whether the player liked the level, and reports the first answer.
class RateLevel final : public Component {
public:
    static void Describe(Description<RateLevel>& type);

    void RateLevelAnalytics(bool like);
    void OnCreate() override;

    Handle<AnalyticsManager> analyticsManager;
    SceneEvent<> OnRateLevel;
    bool levelRated = false;
    Handle<Object> likeButton;
    Handle<Object> dislikeButton;
    Handle<Object> thankYouText;
    /// From the answer to `OnRateLevel`.
    float seconds = 1;
};

}  // namespace lark
