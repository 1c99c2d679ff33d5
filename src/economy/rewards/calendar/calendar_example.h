#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lark {

/// Pays for the days of the `RewardCalendar` on its object.
class CalendarExample final : public Component {
public:
    static void Describe(Description<CalendarExample>& type);

    void ShowCalendar();
    void ResetCalendar();
    /// Days of coins pay a fixed sum, whatever their value.
    static void GiveReward(int dayNumber, int rewardValue);

    void OnStart() override;

private:
    void CalendarButtonClicked(int dayNumber, int rewardValue, Sprite picture);
};

}  // namespace lark
