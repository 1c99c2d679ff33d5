/*
 * Shows a count on a badge, or hides the badge at zero. OnStart gives the first count, and the
 * UpdateNotifications action takes further ones.
 */
#include "house/tasks/tasks_notification.h"

#include "core/locator.h"
#include "engine/scene/description.h"
#include "engine/ui/text.h"
#include "house/rooms/header/hud_element.h"
#include "house/rooms/header/icons_notifications_manager.h"
#include "house/tasks/task_manager.h"

namespace lark {

void TasksNotification::Describe(Description<TasksNotification>& type) {
    type.Field("notificationHolder", &TasksNotification::notificationHolder)
        .Field("notificationNumber", &TasksNotification::notificationNumber)
        .Action("UpdateNotifications", &TasksNotification::UpdateNotifications);
}

void TasksNotification::OnStart() {
    taskManager = Locator::Get<TaskManager>();
    // In a scene with no TaskManager the badge stays as it was laid out.
    if (taskManager) UpdateNotifications(IconsNotificationsManager::TotalNotifications);
}

void TasksNotification::UpdateNotifications(int count) {
    // At zero the text keeps its last number, and only the holder is hidden.
    if (count != 0) notificationNumber->text = std::to_string(count);
    HudElement::SetShownAtOnce(notificationHolder, count != 0);
}

}  // namespace lark
