/*
 * Keeps the number badges on the house's icons and their total. RefreshIcons sets the task,
 * friends and news badges from the task manager, the social network and the store, and
 * CountNotifications then adds up the numbers it reads back from the labels. The labels are thus
 * the shared state between the two. The friends count arrives later, through a callback.
 */
#include "house/rooms/header/icons_notifications_manager.h"

#include <nlohmann/json.hpp>

#include "engine/run_reset.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "house/rooms/header/hud_element.h"
#include "house/tasks/task_manager.h"
#include "house/tasks/tasks_notification.h"
#include "platform/log.h"
#include "platform/store.h"
#include "profile/date_time.h"

namespace lark {
namespace {

using platform::Store;

constexpr std::string_view kNewsDateKey = "DateLimitationNews";
constexpr std::string_view kNewsSeenKey = "Clicked_News";

void SetBadge(Handle<Object> icon, Handle<Text> number, int count) {
    // Written even for 0, when the icon is hidden, because the total is read from this text.
    if (number) number->text = std::to_string(count);
    HudElement::SetShownAtOnce(icon, count != 0);
}

int NumberOn(Handle<Text> label) {
    int number = 0;
    // A missing label or text that is not a number counts as 0.
    return label && ParseValue(label->text, number) ? number : 0;
}

/// There is one piece of news a day, until it is opened.
bool HasUnreadNews() {
    Store& store = Store::Get();
    const std::string today = DateTime::Today().ToShortDateString();
    // With no date stored, the default equals today and the seen flag is left alone. The
    // comparison must come before today's date is stored, or a new day would never be noticed.
    if (store.GetString(kNewsDateKey, today) != today) store.SetInt(kNewsSeenKey, 0);
    store.SetString(kNewsDateKey, today);
    return store.GetInt(kNewsSeenKey) != 1;
}

const RunReset kForgetCount{[] { IconsNotificationsManager::TotalNotifications = 0; }};

}  // namespace

void IconsNotificationsManager::Describe(Description<IconsNotificationsManager>& type) {
    using Self = IconsNotificationsManager;
    type.Field("taskManager", &Self::taskManager)
        .Field("Icon_Task", &Self::Icon_Task)
        .Field("Icon_Friends", &Self::Icon_Friends)
        .Field("Icon_News", &Self::Icon_News)
        .Field("N_Task_Number", &Self::N_Task_Number)
        .Field("N_Store_Number", &Self::N_Store_Number)
        .Field("N_Friends_Number", &Self::N_Friends_Number)
        .Field("N_News_Number", &Self::N_News_Number)
        .Field("t_notif", &Self::t_notif)
        .Action("RefreshIcons", &Self::RefreshIcons)
        .Action("UpdateTaskNotifications", &Self::UpdateTaskNotifications)
        .Action("CountNotifications", &Self::CountNotifications)
        .Action("SetStoreRevision", &Self::SetStoreRevision)
        .Action("SetNewsRevision", &Self::SetNewsRevision);
}

void IconsNotificationsManager::OnEnable() {
    // Comes first so that the count reads fresh labels.
    RefreshIcons();
    CountNotifications();
}

void IconsNotificationsManager::RefreshIcons() {
    UpdateTaskNotifications(0);
    if (house_ports::isSignedIn()) {
        FacebookFriendsCheck();
    } else {
        // Clears a number left from an earlier sign-in.
        SetBadge(Icon_Friends, N_Friends_Number, 0);
    }
    SetBadge(Icon_News, N_News_Number, HasUnreadNews() ? 1 : 0);
}

void IconsNotificationsManager::SetStoreRevision() {
    Store::Get().SetInt("Clicked_Store", 1);
    RefreshIcons();
}

void IconsNotificationsManager::SetNewsRevision() {
    // Set before the refresh, which reads it and hides the badge.
    Store::Get().SetInt(kNewsSeenKey, 1);
    RefreshIcons();
}

void IconsNotificationsManager::UpdateTaskNotifications(int extra) {
    if (!taskManager) taskManager = Scenes::Find<TaskManager>();
    // Three active tasks and an extra of 1 show 4. RefreshIcons passes 0, so the extra lasts only
    // until the next refresh. With no task manager the badge stays as it was.
    if (taskManager) SetBadge(Icon_Task, N_Task_Number, taskManager->GetActiveTasksCount() + extra);
}

void IconsNotificationsManager::FacebookFriendsCheck() {
    // The component may be gone when the answer comes, so the callback holds a handle and tests
    // it.
    house_ports::askGraph("/me/apprequests", [self = Handle(*this)](const house_ports::GraphResult& result) {
        if (self) self->TestResponse(result);
    });
}

void IconsNotificationsManager::TestResponse(const house_ports::GraphResult& result) {
    // A failed request leaves the old badge in place.
    if (!result.error.empty()) return Log::Warning("Something went wrong. {}", result.error);
    // With exceptions turned off, bad text gives a discarded value instead of a throw.
    const auto reply = nlohmann::json::parse(result.text, nullptr, false);
    if (reply.is_discarded()) return;  // Not an answer of the Graph at all.
    const auto requests = reply.find("data");
    const bool listed = requests != reply.end() && requests->is_array();

    // A reply with two entries under data shows 2; one without such a list shows 0 and hides the
    // icon.
    SetBadge(Icon_Friends, N_Friends_Number, listed ? static_cast<int>(requests->size()) : 0);
}

void IconsNotificationsManager::CountNotifications() {
    TotalNotifications =
        NumberOn(N_Task_Number) + NumberOn(N_Store_Number) + NumberOn(N_Friends_Number) + NumberOn(N_News_Number);
    if (t_notif) t_notif->UpdateNotifications(TotalNotifications);
}

}  // namespace lark
