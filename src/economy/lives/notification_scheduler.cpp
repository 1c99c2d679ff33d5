/*
 * Chooses a notification scheduler by platform and puts the same checks in front of each.
 * ScheduleNotification is the shared entry: it tests the settings, clears the last notice and
 * hands the delay to the subclass's ScheduleDeviceNotification. The schedulers here place no
 * notice on a device; they only log why.
 */
#include "economy/lives/notification_scheduler.h"

#include <stdexcept>

#include "engine/scene/description.h"
#include "platform/device.h"
#include "platform/log.h"

namespace lark::Brisolt::Common::Quillmoor::LocalNotifications {
namespace {

constexpr std::string_view kAndroidError =
    "Cannot use AndroidNotificationScheduler to schedule notifications because the symbol ANDROID_NOTIFICATIONS is "
    "not defined. See the lives component's readme file for how to turn Android notifications on.";

// Runs in the constructor's initializer list, so a null pointer throws before the settings are
// copied.
const NotificationSettingsStruct& Required(const NotificationSettingsStruct* notificationSettings) {
    if (!notificationSettings) throw std::invalid_argument("notificationSettings");
    return *notificationSettings;
}

}  // namespace

void NotificationSettingsStruct::Describe(Description<NotificationSettingsStruct>& type) {
    type.Field("AllowLocalNotifications", &NotificationSettingsStruct::AllowLocalNotifications)
        .Field("AlertAction", &NotificationSettingsStruct::AlertAction)
        .Field("AlertBody", &NotificationSettingsStruct::AlertBody)
        .Field("ConsoleDebugging", &NotificationSettingsStruct::ConsoleDebugging);
}

// The settings are kept as a copy, so changes made to the caller's struct afterwards do not reach
// this scheduler.
AbstractNotificationScheduler::AbstractNotificationScheduler(const NotificationSettingsStruct* notificationSettings)
    : NotificationSettings(Required(notificationSettings)) {}

// Both early returns come before the clearing, so a call with notices switched off or with an
// empty body leaves the last notice as it was.
void AbstractNotificationScheduler::ScheduleNotification(double secondsDelay) {
    if (!NotificationSettings.AllowLocalNotifications) return;
    if (NotificationSettings.AlertBody.empty()) {
        return Log::Error("Could not schedule local notification because the AlertBody property has not been set.");
    }
    // On Android this logs the error once and the scheduling below logs it again, so one call
    // gives two errors.
    ClearNotification();
    if (NotificationSettings.ConsoleDebugging) {
        Log::Info("Scheduling local notification in {} seconds from now.", secondsDelay);
    }
    ScheduleDeviceNotification(secondsDelay);
}

void AndroidNotificationScheduler::ClearNotification() {
    Log::Error("{}", kAndroidError);
}

void AndroidNotificationScheduler::ScheduleDeviceNotification(double) {
    Log::Error("{}", kAndroidError);
}

// The key is a string_view, which does not turn into a std::string by itself, hence the explicit
// conversion.
const std::map<std::string, std::string, std::less<>> IosNotificationScheduler::notificationOptions{
    {std::string(LOCAL_NOTIF_KEY), ""}};

IosNotificationScheduler::IosNotificationScheduler(const NotificationSettingsStruct* notificationSettings)
    : AbstractNotificationScheduler(notificationSettings) {
    // The base constructor has already refused a null pointer, so the copy can be read here. With
    // notices switched off, creation logs nothing.
    if (!NotificationSettings.AllowLocalNotifications) return;
    if (NotificationSettings.ConsoleDebugging) Log::Info("Registering game for local notifications.");
    Log::Error("Cannot use IosNotificationScheduler to schedule notifications because the target platform is not iOS.");
}

// Does not look at AllowLocalNotifications, so a direct call logs the error even when notices are
// switched off.
void IosNotificationScheduler::ClearNotification() {
    Log::Error("Cannot use IosNotificationScheduler to schedule notifications because the target platform is not iOS.");
}

void IosNotificationScheduler::ScheduleDeviceNotification(double) {
    Log::Error("Cannot use IosNotificationScheduler to schedule notifications because the target platform is not iOS");
}

// A warning, not an error as in the other two. Clearing is silent here, so each call that passes
// the checks warns once.
void UnknownPlatformNotificationScheduler::ScheduleDeviceNotification(double) {
    Log::Warning("Notification won't be scheduled because the target platform is not supported.");
}

// Any platform name but the two tested gets the last scheduler, so the result is never null. Null
// settings throw whichever one is chosen.
std::unique_ptr<AbstractNotificationScheduler> NotificationSchedulerFactory::CreateScheduler(
    const NotificationSettingsStruct* settings) {
    if (platform::Device::kPlatform == "Android") return std::make_unique<AndroidNotificationScheduler>(settings);
    if (platform::Device::kPlatform == "iOS") return std::make_unique<IosNotificationScheduler>(settings);
    return std::make_unique<UnknownPlatformNotificationScheduler>(settings);
}

}  // namespace lark::Brisolt::Common::Quillmoor::LocalNotifications
