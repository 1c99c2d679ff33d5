#include "rest/community/notifications.h"

#include "engine/scene/description.h"
#include "platform/device.h"
#include "rest/files/json_utilities.h"
#include "rest/frame/reply_reader.h"
#include "rest/frame/server_credentials.h"

namespace lark::Pelmo {

void Notifications::Describe(Description<Notifications>& type) {
    type.Action("POST_Notification", &Notifications::POST_Notification);
}

void Notifications::OnStart() {
    TEST_NOTIFICATION = JsonUtilities::ReadNotification().value_or("");
    if (!TEST_NOTIFICATION.empty()) TakeMessage(TEST_NOTIFICATION);
}

Sequence Notifications::IENotification() {
    return Sync({"IENotification", serverCredentials::NotificationHost() + "/api/notifications/game-over"},
                &Notifications::ReadReply);
}

bool Notifications::ReadReply(std::string_view json) {
    return GetNotification(platform::Device::IsDevelopmentBuild() ? std::string_view(TEST_NOTIFICATION) : json);
}

bool Notifications::GetNotification(std::string_view json) {
    return TakeMessage(json) && JsonUtilities::WriteNotification(json);
}

bool Notifications::TakeMessage(std::string_view json) {
    const ReplyReader reader{.name = "GetNotification", .error = &errorNotification, .logsReply = true};
    return reader.Accept(json, [&](const JsonTree& reply) { ReadIfPresent(reply["message"], notification.message); });
}

}  // namespace lark::Pelmo
