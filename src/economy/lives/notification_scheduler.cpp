#include "economy/lives/notification_scheduler.h"

#include "engine/scene/description.h"
#include "platform/log.h"

namespace lark::Brisolt::Common::Quillmoor::LocalNotifications {
namespace {

/// A desktop shows no notices for a game that is not running.
class UnknownPlatformNotificationScheduler final : public AbstractNotificationScheduler {
public:
    using AbstractNotificationScheduler::AbstractNotificationScheduler;

    void ClearNotification() override {}

private:
    void ScheduleDeviceNotification(double) override {
        Log::Warning("Notification won't be scheduled because the target platform is not supported.");
    }
};

}  // namespace

void NotificationSettingsStruct::Describe(Description<NotificationSettingsStruct>& type) {
    type.Field("AllowLocalNotifications", &NotificationSettingsStruct::AllowLocalNotifications)
        .Field("AlertBody", &NotificationSettingsStruct::AlertBody)
        .Field("ConsoleDebugging", &NotificationSettingsStruct::ConsoleDebugging);
}

void AbstractNotificationScheduler::ScheduleNotification(double secondsDelay) {
    if (!NotificationSettings.AllowLocalNotifications) return;
    if (NotificationSettings.AlertBody.empty()) {
        return Log::Error("Could not schedule local notification because the AlertBody property has not been set.");
    }
    ClearNotification();
    if (NotificationSettings.ConsoleDebugging) {
        Log::Info("Scheduling local notification in {} seconds from now.", secondsDelay);
    }
    ScheduleDeviceNotification(secondsDelay);
}

std::unique_ptr<AbstractNotificationScheduler> NotificationSchedulerFactory::CreateScheduler(
    NotificationSettingsStruct settings) {
    return std::make_unique<UnknownPlatformNotificationScheduler>(std::move(settings));
}

}  // namespace lark::Brisolt::Common::Quillmoor::LocalNotifications
