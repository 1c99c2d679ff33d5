#pragma once

#include "engine/scene/component.h"
#include "platform/ad_network.h"

namespace lark {

/// Hears the ad network while it is enabled, logs what it says, and pays for each video that was watched.
class RewardedVideoListener : public Component {
public:
    static void Describe(Description<RewardedVideoListener>& type);

    void ShowRewardedVideoButtonClicked();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPause(bool paused) override;

protected:
    virtual void RutinaReward() = 0;

private:
    void Hear(const platform::AdNetwork::Notice& notice);

    int subscription_ = 0;
};

/// Gives a spin of the wheel, and saves it here and online.
void PaySpinForVideo();

}  // namespace lark
