#include "rest/community/notifications.h"

#include "engine/scene/description.h"
#include "platform/device.h"
#include "rest/files/json_utilities.h"
#include "rest/frame/reply_reader.h"

namespace lark::Pelmo {

void Notifications::Describe(Description<Notifications>& type) {
    type.Action("POST_Notification", &Notifications::POST_Notification);
}

void Notifications::OnStart() {
    TEST_NOTIFICATION = JsonUtilities::ReadNotification().value_or("");
    if (!TEST_NOTIFICATION.empty()) GetNotification(TEST_NOTIFICATION);
}

Sequence Notifications::IENotification() {
    return Sync(*this,
                {.success = "*** IENotification correcto , LOG : {0} ",
                 .failure = "*** IENotification incorrecto , LOG : {0} ",
                 .url = address_,
                 .waitsForToken = true},
                TriesOf(*this, &Notifications::IENotification), &Notifications::ReadReply);
}

bool Notifications::ReadReply(std::string_view json) {
    return GetNotification(platform::Device::IsDevelopmentBuild() ? std::string_view(TEST_NOTIFICATION) : json);
}

bool Notifications::GetNotification(std::string_view json) {
    bool unreadable = false;
    const ReplyReader reader{.exception = "*** Exception at GetNotification :: ",
                             .refusal = "*** Error at GetNotification : {0}",
                             .error = &errorNotification,
                             .reply = "*** GetNotification JSON {0}",
                             .marker = "message",
                             .unreadable = &unreadable};
    const auto take = [&](const JsonTree& reply) {
        notification = JsonResponse_Notification{Read<std::string>(reply["message"])};
    };
    // The stored message is read back at the next start: a reply that cannot be read does not replace it.
    return reader.Accept(json, take) && !unreadable && JsonUtilities::WriteNotification(json);
}

}  // namespace lark::Pelmo
