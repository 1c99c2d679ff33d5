#pragma once

#include "rest/frame/exchange.h"
#include "rest/frame/server_credentials.h"

namespace lark::Pelmo {

using OnLoginSuccesfull = Event<>;

/// Holds the scene's access token, which it gets by a password grant (RFC 6749, section 4.3).
class LoginUser final : public Component {
public:
    static constexpr int MAX_ERROR_COUNT = 5;
    int errorCount = 0;

    static void Describe(Description<LoginUser>& type);

    /// Asks for a token for the game's service account.
    void Login();
    /// The token, once there is one, for as long as that takes. Empty when the holder is gone.
    static SequenceOf<std::string> AwaitToken(Handle<LoginUser> holder);

    void GetLoginUserData(std::string_view json);
    void GetUserInfo();

    void OnEnable() override { LoginSuccessfull.Add(*this, &LoginUser::GetUserInfo); }
    void OnStart() override { Login(); }
    void OnDisable() override { LoginSuccessfull.Remove(*this); }

    std::string AccesToken;

    std::string grant_type = serverCredentials::grant_type;
    std::string client_id = serverCredentials::client_id();
    std::string client_secret = serverCredentials::client_secret();

    /// Of the player who registered last in this run.
    static inline std::string userName;
    static inline std::string userPassword;

    static inline OnLoginSuccesfull LoginSuccessfull;
    static inline OnLoginSuccesfull LoginError;

private:
    /// Fixed when the component is created.
    const std::string address_ = ApiAddress("/oauth/token");
    /// A development build asks for the user record once more.
    Sequence RutinaLogin();
    Sequence IELoginUser();
};

}  // namespace lark::Pelmo
