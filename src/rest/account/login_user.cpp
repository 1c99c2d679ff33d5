#include "rest/account/login_user.h"

#include "engine/run_reset.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/sequence/waits.h"
#include "platform/credentials.h"
#include "rest/account/retrieve_user.h"
#include "rest/files/json_utilities.h"
#include "rest/frame/reply_reader.h"
#include "rest/frame/server_credentials.h"
#include "rest/records/account_records.h"
#include "rest/screens/login_manager.h"

namespace lark::Pelmo {
namespace {

const RunReset kForgetLogin{[] {
    LoginUser::userName.clear();
    LoginUser::userPassword.clear();
    LoginUser::LoginSuccessfull.RemoveAll();
    LoginUser::LoginError.RemoveAll();
}};

}  // namespace

void LoginUser::Describe(Description<LoginUser>& type) {
    type.Action("Login", &LoginUser::Login);
}

void LoginUser::Login() {
    StartSequence(
        IELoginUser(Account::Service, serverCredentials::ServiceUser(), serverCredentials::ServicePassword()));
}

void LoginUser::LoginAs(std::string name, std::string password) {
    StartSequence(IELoginUser(Account::Player, std::move(name), std::move(password)));
}

SequenceOf<std::string> LoginUser::AwaitToken(Handle<LoginUser> holder) {
    while (holder && holder->AccesToken.empty()) co_await NextFrame();
    co_return holder ? holder->AccesToken : "";
}

Sequence LoginUser::IELoginUser(Account account, std::string name, std::string password) {
    const Reply reply = co_await Exchange({
        .label = "Login",
        .url = ApiAddress("/oauth/token"),
        .form = {{{"grant_type", serverCredentials::grant_type},
                  {"client_id", serverCredentials::client_id()},
                  {"client_secret", serverCredentials::client_secret()},
                  {"username", std::move(name)},
                  {"password", std::move(password)}}},
        .headers = Request::Headers::Public,
        .replyIsSecret = true,
    });
    const bool granted = reply.text && GetLoginUserData(*reply.text);
    if (reply.text) {
        platform::Credentials::Get().Set("User", userName);
        platform::Credentials::Get().Set("Pass", userPassword);
    }
    if (granted && platform::Device::IsDevelopmentBuild()) RutinaLogin();

    // Only a token proves a player's password right.
    LoginManager* screen = account == Account::Player ? Scenes::Find<LoginManager>() : nullptr;
    if (screen) screen->validarLogin(granted && !AccesToken.empty());
    (granted ? LoginSuccessfull : LoginError).Invoke();
}

bool LoginUser::GetLoginUserData(std::string_view json) {
    const ReplyReader reader{.name = "GetLoginUserData", .errorLabel = "login user", .logsMessage = true};
    return reader.Accept(json, [&](const JsonTree& reply) {
        const auto grant = Read<JsonResponse_LoginSuccessful>(reply);
        JsonUtilities::WriteUserData(json);
        AccesToken = grant.access_token;
    });
}

void LoginUser::RutinaLogin() {
    Log::Info("Iniciando");
    if (auto* user = Get<RetrieveUser>()) user->RetrieveUserData();
}

void LoginUser::GetUserInfo() {
    if (auto* user = Scenes::Find<RetrieveUser>()) user->RetrieveUserData();
}

}  // namespace lark::Pelmo
