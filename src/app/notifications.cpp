/*
 * Takes reminder requests as far as a line on the debug panel and a number computed from the id,
 * which is then dropped. Requests for a clock time are turned into UTC, checked against trusted
 * time and passed on as a delay; requests with a delay go to Notification directly.
 */
#include "app/notifications.h"

#include "app/debug/debug_panel.h"
#include "profile/check_sum.h"
#include "profile/time/true_time.h"

namespace lark {
namespace {

void Record(std::string_view id, std::string_view line) {
    DebugPanel::Log(fmt::format("N@{}", id), "Notifications", line);
}

/// The device's own notice would go out under this number. No platform of ours shows one.
double DeviceId(std::string_view id) {
    return Utils::CheckSum(id);
}

}  // namespace

void Notifications::Notification(std::string_view id, std::string_view /*title*/, std::string_view /*message*/,
                                 TimeSpan /*delay*/) {
    DeviceId(id);
}

void Notifications::ScheduleNotificationUTC(std::string_view id, DateTime time, std::string_view title,
                                            std::string_view message) {
    // Without trusted time there is nothing to compare with. A time equal to now still passes.
    if (!TrueTime::IsKnown() || time < TrueTime::Now()) return;
    Record(id, fmt::format("({0})\n\t{1}\n\t{2}", time.ToString(), title, message));
    Notification(id, title, message, time - TrueTime::Now());
}

void Notifications::ScheduleNotification(std::string_view id, DateTime localTime, std::string_view title,
                                         std::string_view message) {
    // Subtracting the zone turns local time into UTC: 18:00 in a zone of +3 hours becomes 15:00.
    if (TrueTime::IsKnown()) ScheduleNotificationUTC(id, localTime - TrueTime::Zone(), title, message);
}

void Notifications::ScheduleNotification(std::string_view id, TimeSpan delay, std::string_view title,
                                         std::string_view message) {
    Notification(id, title, message, delay);
}

// No list of requests is kept, so the line is logged whether or not the id was ever scheduled.
void Notifications::CancelNotification(std::string_view id) {
    Record(id, "REMOVED");
    DeviceId(id);
}

}  // namespace lark
