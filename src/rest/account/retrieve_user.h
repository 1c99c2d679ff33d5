#pragma once

#include "rest/frame/exchange.h"

namespace lark::Pelmo {

/// Fetches the record of the account that the token belongs to, for `UserPersonalInfo` to read.
class RetrieveUser final : public Component {
public:
    static constexpr int MAX_ERROR_COUNT = 5;
    int errorCount = 0;
    static inline OnSyncSuccesfull SyncSuccessfull;
    static inline OnSyncSuccesfull SyncError;

    void RetrieveUserData() { StartSequence(IESRetrieveUser()); }
    bool GetUserData(std::string_view json);

    void OnStart() override { RetrieveUserData(); }

private:
    /// Fixed when the component is created.
    const std::string address_ = ApiAddress("/api/user");
    Sequence IESRetrieveUser();
};

}  // namespace lark::Pelmo
