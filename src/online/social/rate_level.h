#pragma once

#include "engine/scene/binding.h"
#include "engine/scene/component.h"

namespace lark {

/// Asks whether the player liked the level, and reports the answer once each time it is shown.
class RateLevel final : public Component {
public:
    static void Describe(Description<RateLevel>& type);

    void RateLevelAnalytics(bool like);
    void OnEnable() override { SetRated(false); }

    Handle<Object> likeButton;
    Handle<Object> dislikeButton;
    Handle<Object> questionText;
    Handle<Object> thankYouText;
    /// From the answer to `OnRateLevel`.
    float seconds = 1;
    SceneEvent<> OnRateLevel;

private:
    void SetRated(bool rated);

    bool levelRated_ = false;
};

}  // namespace lark
