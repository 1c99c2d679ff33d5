#pragma once

#include <string_view>

#include "platform/store.h"

/// Experience points: tasks earn them, and the XP bar turns them into levels and rewards.
namespace lark::experience {

/// A float: points towards the next level, and beyond it until the bar has caught up.
inline constexpr std::string_view kPointsKey = "CurrentXP";
/// 0 while there are points that the bar has not shown, then 1.
inline constexpr std::string_view kShownKey = "ShownUpgrade";

inline constexpr float kPointsForTask = 30;

inline void Earn(float points) {
    platform::Store& store = platform::Store::Get();
    store.SetFloat(kPointsKey, store.GetFloat(kPointsKey) + points);
    store.SetInt(kShownKey, 0);
}

}  // namespace lark::experience
