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
    void rewardClicked() { Claim(true); }
    /// The same without the life.
    void emptyClick() { Claim(false); }

    void OnStart() override;
    void OnFrame() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override { isPaused = paused; }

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
    /// How the label shows the time left: hours, minutes, seconds.
    std::string Timeformat = "{:02}:{:02}:{:02}";

private:
    TimeSpan Cycle() const;
    void CheckTime();
    Sequence ReadClock();
    void UpdateTime(DateTime now);
    void Configure(DateTime now);
    void ActivateButton();
    void Refill();
    void Claim(bool giveLife);
    void ShowLives();
    Sequence RefreshEverySecond();

    Running check_;
    bool _timerComplete = false;
    /// A cycle is counting down: not while the time is being checked, nor while a reward waits.
    bool _timerIsReady = false;
    bool isfull = false;
    bool isPaused = false;
    /// Times of day: when the cycle began, its length, and what is left of it.
    TimeSpan _startTime{};
    TimeSpan _endTime{};
    TimeSpan _remainingTime{};
    /// Milliseconds left.
    double timer = 0;
    /// The fill of `_progress`.
    float _value = 1;
    int ciclesPassed = 0;
};

/// Stands beside the daily reward in a scene, and does nothing.
class DailyRewardsManager final : public Component {};

}  // namespace lark
