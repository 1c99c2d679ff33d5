#pragma once

#include <string_view>

/// The device's clock, and what the game may ask of the device around it.
namespace lark::CUtils {

/// Local time since 1970-01-01 00:00, by the device's clock.
double GetCurrentTime();
double GetCurrentTimeInDays();
double GetCurrentTimeInMills();

/// This game asks no other app of the device for anything, so it knows none.
inline bool IsAppInstalled(std::string_view /*package*/) {
    return false;
}

/// The game issues no notices of its own to the device, and pauses only as the device tells it to.
inline void PushNotification(int /*id*/) {}
inline void Pause() {}

}  // namespace lark::CUtils
