#pragma once

#include "engine/scene/component.h"

namespace lark {

class TaskManager;
class Text;

/// The number badge of the tasks button.
class TasksNotification final : public Component {
public:
    static void Describe(Description<TasksNotification>& type);

    /// Zero hides the badge.
    void UpdateNotifications(int count);

    void OnStart() override;

    Handle<Object> notificationHolder;
    Handle<Text> notificationNumber;
    /// The scene's, found when the badge starts.
    Handle<TaskManager> taskManager;
};

}  // namespace lark
