#pragma once

#include "engine/scene/component.h"
#include "profile/date_time.h"

namespace lark {

class Text;

/// Adds a life to the profile after each short wait, until it holds five.
class NewLivesManager final : public Component {
public:
    static void Describe(Description<NewLivesManager>& type);

    /// Starts the wait again.
    void RewardClick();

    void OnStart() override;
    void OnFrame() override;

    Handle<Text> textTimer;
    Handle<Text> livesText;
    float msToWait = 5000;

private:
    void ShowLives();

    DateTime lastRewarded;
    bool isCounting = false;
};

}  // namespace lark
