#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace lark::Brisolt::Common::Quillmoor::LocalNotifications {

struct NotificationSettingsStruct {
    static void Describe(Description<NotificationSettingsStruct>& type);

    bool AllowLocalNotifications = true;
    std::string AlertBody = "All lives have been recovered!";
    bool ConsoleDebugging = true;
};

/// Asks the device to say when all lives are back.
class AbstractNotificationScheduler {
public:
    explicit AbstractNotificationScheduler(NotificationSettingsStruct settings)
        : NotificationSettings(std::move(settings)) {}
    virtual ~AbstractNotificationScheduler() = default;

    /// Takes the place of the last one.
    void ScheduleNotification(double secondsDelay);
    virtual void ClearNotification() = 0;

protected:
    virtual void ScheduleDeviceNotification(double secondsDelay) = 0;

    NotificationSettingsStruct NotificationSettings;
};

struct NotificationSchedulerFactory {
    /// The scheduler of the platform that the game is built for.
    static std::unique_ptr<AbstractNotificationScheduler> CreateScheduler(NotificationSettingsStruct settings);
};

}  // namespace lark::Brisolt::Common::Quillmoor::LocalNotifications
