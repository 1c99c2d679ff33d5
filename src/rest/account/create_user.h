#pragma once

#include "rest/frame/exchange.h"

namespace lark::Pelmo {

using OnRegisterSuccesfull = Event<>;

/// Registers a new player, and tells the `LoginManager` how that went.
class CreateUser final : public Component {
public:
    static constexpr int MAX_ERROR_COUNT = 5;
    int errorCount = 0;

    void RegisterNewUser() { StartSequence(IERegisterNewUser()); }
    /// Hands the new player's credentials to the `LoginUser` beside it, and logs in.
    void RegisterSuccessful();
    void GetRegisterNewUserData(std::string_view json);

    void OnEnable() override { RegisterSuccessfull.Add(*this, &CreateUser::RegisterSuccessful); }
    void OnDisable() override { RegisterSuccessfull.Remove(*this); }

    static inline std::string userName;
    static inline std::string userEmail;
    static inline std::string userPassword;
    static inline std::string completeName;
    static inline std::string sector;  ///< The player's country.

    static inline OnRegisterSuccesfull RegisterSuccessfull;
    static inline OnRegisterSuccesfull RegisterError;

private:
    /// Fixed when the component is created.
    const std::string address_ = ApiAddress("/api/users");
    Sequence IERegisterNewUser();
};

}  // namespace lark::Pelmo
