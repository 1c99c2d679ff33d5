#pragma once

#include "rest/frame/exchange.h"
#include "rest/frame/server_credentials.h"
#include "rest/records/news_records.h"

namespace lark::Pelmo {

/// Fetches the makers' game-over message from their second host. It starts with the one that was stored last.
class Notifications final : public Component {
public:
    static constexpr int MAX_ERROR_COUNT = 5;
    int errorCount = 0;
    static inline OnSyncSuccesfull SyncSuccessfull;
    static inline OnSyncSuccesfull SyncError;

    /// The device's notices hold the plain name.
    static constexpr std::string_view kSceneName = "Pelmo.Notifications";

    static void Describe(Description<Notifications>& type);

    /// A GET, despite the name.
    void POST_Notification() {
        errorCount = 0;
        StartSequence(IENotification());
    }
    bool GetNotification(std::string_view json);

    void OnStart() override;

    JsonResponse_Notification notification;
    JsonResponse_ErrorNotification errorNotification;
    std::string TEST_NOTIFICATION;  ///< The stored reply, as it was at the start.

private:
    /// Fixed when the component is created.
    const std::string address_ = serverCredentials::NotificationHost() + "/api/notifications/game-over";
    Sequence IENotification();
    /// A development build reads the stored message in place of the reply, so that a test message can be placed.
    bool ReadReply(std::string_view json);
};

}  // namespace lark::Pelmo
