#pragma once

#include "engine/scene/component.h"
#include "profile/date_time.h"

namespace lark {

class Button;
class Text;

/// Adds a life to the profile after each short wait, until it holds five.
class NewLivesManager final : public Component {
public:
    static void Describe(Description<NewLivesManager>& type);

    /// Starts the wait again.
    void RewardClick();

    void OnStart() override;
    void OnFrame() override;

    Handle<Button> rewardButton;
    Handle<Text> textTimer;
    Handle<Text> livesText;
    float msToWait = 5000;

private:
    void ShowLives();

    /// Ticks of the last life.
    uint64_t lastRewarded = 0;
    bool isCounting = false;
};

}  // namespace lark
