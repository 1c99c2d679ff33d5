#pragma once

#include "rest/frame/endpoint.h"

namespace lark::Pelmo {

using OnLoginSuccesfull = Event<>;

/// Holds the scene's access token, which it gets by a password grant (RFC 6749, section 4.3).
class LoginUser final : public Endpoint {
public:
    static void Describe(Description<LoginUser>& type);

    /// Asks for a token for the game's service account.
    void Login();
    /// Asks for a token with a player's own name and password, and tells the `LoginManager` whether they are right.
    void LoginAs(std::string name, std::string password);
    /// The token, once there is one, for as long as that takes. Empty when the holder is gone.
    static SequenceOf<std::string> AwaitToken(Handle<LoginUser> holder);

    bool GetLoginUserData(std::string_view json);
    void GetUserInfo();

    void OnEnable() override { LoginSuccessfull.Add(*this, &LoginUser::GetUserInfo); }
    void OnStart() override { Login(); }
    void OnDisable() override { LoginSuccessfull.Remove(*this); }

    std::string AccesToken;

    /// Of the player who registered last in this run.
    static inline std::string userName;
    static inline std::string userPassword;

    static inline OnLoginSuccesfull LoginSuccessfull;
    static inline OnLoginSuccesfull LoginError;

private:
    enum class Account { Service, Player };

    /// A development build tries each new token out.
    void RutinaLogin();
    Sequence IELoginUser(Account account, std::string name, std::string password);
};

}  // namespace lark::Pelmo
