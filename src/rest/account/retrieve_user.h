#pragma once

#include "rest/frame/endpoint.h"

namespace lark::Pelmo {

/// Fetches the record of the account that the token belongs to, for `UserPersonalInfo` to read.
class RetrieveUser final : public SyncEndpoint<RetrieveUser> {
public:
    void RetrieveUserData() { StartSequence(IESRetrieveUser()); }
    bool GetUserData(std::string_view json);

    void OnStart() override { RetrieveUserData(); }

private:
    /// Fixed when the component is created.
    const std::string address_ = ApiAddress("/api/user");
    Sequence IESRetrieveUser();
};

}  // namespace lark::Pelmo
