#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "profile/date_time.h"

namespace lark {

class Button;
class Image;
class Text;

/// Refills the profile's lives once a day, and adds one for each cycle that passes on the device's clock.
class DailyReward final : public Component {
public:
    static void Describe(Description<DailyReward>& type);

    /// Gives a life and begins a new cycle.
    void rewardClicked() { Claim(1); }
    /// The same without the life.
    void emptyClick() { Claim(0); }

    void OnStart() override;
    void OnFrame() override;
    void OnFocus(bool /*focused*/) override { CheckTime(); }

    Handle<Text> timeLabel;
    Handle<Text> livesText;
    Handle<Text> fullText;
    Handle<Button> timerButton;
    Handle<Image> _progress;
    // The length of a cycle.
    int hours = 0;
    int minutes = 30;
    int seconds = 0;
    int RewardToEarn = 1;  ///< Only logged.

private:
    TimeSpan Cycle() const;
    void CheckTime();
    Sequence ReadClock();
    void UpdateTime(DateTime now);
    void Configure(DateTime now);
    void ActivateButton(int ciclesPassed);
    void Claim(int lives);

    Running check_;
    /// Of the running cycle; none while the time is being checked and while a reward waits.
    std::optional<TimeSpan> remaining_;
};

}  // namespace lark
