#include "app/notifications.h"

#include "app/debug/debug_panel.h"
#include "profile/time/true_time.h"

namespace lark::Notifications {
namespace {

void Record(std::string_view id, std::string_view line) {
    DebugPanel::Log(fmt::format("N@{}", id), "Notifications", line);
}

}  // namespace

void ScheduleNotificationUTC(std::string_view id, DateTime time, std::string_view title, std::string_view message) {
    if (!TrueTime::IsKnown() || time < TrueTime::Now()) return;
    Record(id, fmt::format("({0})\n\t{1}\n\t{2}", time.ToString(), title, message));
}

void ScheduleNotification(std::string_view id, DateTime localTime, std::string_view title, std::string_view message) {
    ScheduleNotificationUTC(id, localTime - TrueTime::Zone(), title, message);
}

void ScheduleNotification(std::string_view id, TimeSpan delay, std::string_view title, std::string_view message) {
    if (TrueTime::IsKnown()) ScheduleNotificationUTC(id, TrueTime::Now() + delay, title, message);
}

void CancelNotification(std::string_view id) {
    Record(id, "REMOVED");
}

}  // namespace lark::Notifications
