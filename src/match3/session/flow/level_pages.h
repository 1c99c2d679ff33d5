#pragma once

#include <string_view>

#include "engine/sequence/sequence.h"

/// The pages of the level scene.
namespace lark::level_pages {

inline constexpr std::string_view kPopup = "LevelSelectedPopup";
inline constexpr std::string_view kMoreLevels = "MoreLevels";
inline constexpr std::string_view kNotEnoughLives = "NotEnoughLifes";
inline constexpr std::string_view kUnreadable = "LevelUnreadable";
inline constexpr std::string_view kBoostersMenu = "BoostersMenu";
inline constexpr std::string_view kField = "Field";
inline constexpr std::string_view kPause = "Pause";
inline constexpr std::string_view kStore = "Store";
inline constexpr std::string_view kTargetIsReached = "TargetIsReached";
inline constexpr std::string_view kYouWin = "YouWin";
inline constexpr std::string_view kYouLose = "YouLose";

/// Shows one of the pages above as soon as no panel is moving, so that the switch is not refused.
Sequence Show(std::string_view page);

/// Lifts the fade screen, if it is down.
void Uncover(float delay = 0);

}  // namespace lark::level_pages
