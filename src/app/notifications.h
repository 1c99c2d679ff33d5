#pragma once

#include <string_view>

#include "profile/date_time.h"

/// Requests for reminders that the device would show while the game is closed. No platform of ours issues them, so
/// a request goes no further than the debug panel.
namespace lark::Notifications {

// These two drop the request while trusted time is unknown, and when the time has passed.
void ScheduleNotificationUTC(std::string_view id, DateTime time, std::string_view title, std::string_view message);
void ScheduleNotification(std::string_view id, DateTime localTime, std::string_view title, std::string_view message);

/// Straight to the device, so it leaves no line on the debug panel.
void ScheduleNotification(std::string_view id, TimeSpan delay, std::string_view title, std::string_view message);
void CancelNotification(std::string_view id);

}  // namespace lark::Notifications
