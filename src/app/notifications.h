#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "profile/date_time.h"

namespace lark {

/// Requests for reminders that the device would show while the game is closed. No platform of ours issues them, so
/// a request goes no further than the debug panel. As a component it does nothing.
class Notifications final : public Component {
public:
    static void Describe(Description<Notifications>&) {}

    // These two drop the request while trusted time is unknown, and when the time has passed.
    static void ScheduleNotificationUTC(std::string_view id, DateTime time, std::string_view title,
                                        std::string_view message);
    static void ScheduleNotification(std::string_view id, DateTime localTime, std::string_view title,
                                     std::string_view message);

    /// Straight to the device, so it leaves no line on the debug panel.
    static void ScheduleNotification(std::string_view id, TimeSpan delay, std::string_view title,
                                     std::string_view message);
    static void CancelNotification(std::string_view id);
    /// Does nothing.
    static void AndroidRepeatingNotification() {}
    /// The device's step, which computes the notice's number and issues nothing.
    static void Notification(std::string_view id, std::string_view title, std::string_view message, TimeSpan delay);
};

}  // namespace lark
