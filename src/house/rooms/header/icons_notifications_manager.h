#pragma once

#include "engine/scene/binding.h"
#include "house/ports.h"

namespace lark {

class TaskManager;
class TasksNotification;
class Text;

/// Keeps the number badges of the house's buttons, and their sum. A scene may leave out any of them.
class IconsNotificationsManager : public Component {
public:
    static void Describe(Description<IconsNotificationsManager>& type);

    /// Brings every badge and the sum up to date.
    void RefreshIcons();
    void SetStoreRevision();
    void SetNewsRevision();
    void UpdateTaskNotifications(int extra);
    void FacebookFriendsCheck();
    void TestResponse(const house_ports::GraphResult& result);
    void CountNotifications();

    void OnEnable() override;
    void OnDisable() override { CountNotifications(); }

    static inline int TotalNotifications = 0;

    /// The scene's, found when the scene does not give it.
    Handle<TaskManager> taskManager;
    Handle<Object> Icon_Task;
    Handle<Object> Icon_Friends;
    Handle<Object> Icon_News;
    Handle<Text> N_Task_Number;
    Handle<Text> N_Store_Number;
    Handle<Text> N_Friends_Number;
    Handle<Text> N_News_Number;
    /// The badge of the tasks button, which shows the sum at every count.
    Handle<TasksNotification> t_notif;
};

}  // namespace lark
