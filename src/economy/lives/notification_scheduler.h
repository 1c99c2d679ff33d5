#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace lark::Brisolt::Common::Quillmoor::LocalNotifications {

struct NotificationSettingsStruct {
    static void Describe(Description<NotificationSettingsStruct>& type);

    bool AllowLocalNotifications = true;
    /// The notice's button, where the device has one; none by default.
    std::optional<std::string> AlertAction;
    std::string AlertBody = "All lives have been recovered!";
    bool ConsoleDebugging = true;
};

/// Asks the device to say when all lives are back.
class AbstractNotificationScheduler {
public:
    static constexpr std::string_view LOCAL_NOTIF_KEY = "Brisolt.Quillmoor";

    /// Throws when there are no settings.
    explicit AbstractNotificationScheduler(const NotificationSettingsStruct* notificationSettings);
    virtual ~AbstractNotificationScheduler() = default;

    /// Takes the place of the last one.
    void ScheduleNotification(double secondsDelay);
    virtual void ClearNotification() = 0;

protected:
    virtual void ScheduleDeviceNotification(double secondsDelay) = 0;

    NotificationSettingsStruct NotificationSettings;
};

/// For a build for Android phones that was made without their notices: it only says so.
class AndroidNotificationScheduler final : public AbstractNotificationScheduler {
public:
    using AbstractNotificationScheduler::AbstractNotificationScheduler;

    void ClearNotification() override;

private:
    void ScheduleDeviceNotification(double secondsDelay) override;
};

/// For a build for iPhones; anywhere else it only says that it cannot work.
class IosNotificationScheduler final : public AbstractNotificationScheduler {
public:
    explicit IosNotificationScheduler(const NotificationSettingsStruct* notificationSettings);

    void ClearNotification() override;

    static const std::map<std::string, std::string, std::less<>> notificationOptions;

private:
    void ScheduleDeviceNotification(double secondsDelay) override;
};

/// A desktop shows no notices for a game that is not running.
class UnknownPlatformNotificationScheduler final : public AbstractNotificationScheduler {
public:
    using AbstractNotificationScheduler::AbstractNotificationScheduler;

    void ClearNotification() override {}

private:
    void ScheduleDeviceNotification(double secondsDelay) override;
};

struct NotificationSchedulerFactory {
    /// The scheduler of the platform that the game is built for.
    static std::unique_ptr<AbstractNotificationScheduler> CreateScheduler(const NotificationSettingsStruct* settings);
};

}  // namespace lark::Brisolt::Common::Quillmoor::LocalNotifications
