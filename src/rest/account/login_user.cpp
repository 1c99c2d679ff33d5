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
    StartSequence(IELoginUser());
}

SequenceOf<std::string> LoginUser::AwaitToken(Handle<LoginUser> holder) {
    while (holder && holder->AccesToken.empty()) co_await NextFrame();
    co_return holder ? holder->AccesToken : "";
}

Sequence LoginUser::IELoginUser() {
    const Reply reply = co_await Exchange(
        {
            .success = "*** Login correcto , LOG : {0} ",
            .failure = "*** Login incorrecto , LOG : {0} ",
            .url = address_,
            .form = {{{"grant_type", grant_type},
                      {"client_id", client_id},
                      {"client_secret", client_secret},
                      {"username", serverCredentials::ServiceUser()},
                      {"password", serverCredentials::ServicePassword()}}},
            .headers = Request::Headers::Public,
            .replyIsSecret = true,
        },
        TriesOf(*this, &LoginUser::IELoginUser));
    if (reply.withdrawn) co_return;
    if (!reply.text) {
        if (LoginManager::isReturining) {
            if (auto* screen = Scenes::Find<LoginManager>()) screen->validarLogin(false);
        }
        co_return LoginError.Invoke();
    }
    GetLoginUserData(*reply.text);
    platform::Credentials::Get().Set("User", userName);
    platform::Credentials::Get().Set("Pass", userPassword);
    if (platform::Device::IsDevelopmentBuild()) StartSequence(RutinaLogin());
    LoginSuccessfull.Invoke();
}

void LoginUser::GetLoginUserData(std::string_view json) {
    JsonResponse_ErrorOnLogin refusal;
    JsonResponse_LoginSuccessful grant;
    try {
        const JsonTree reply = JsonTree::Parse(json);
        if (json.find("refresh_token") != std::string_view::npos) {
            grant = Read<JsonResponse_LoginSuccessful>(reply);
        } else {
            refusal = Read<JsonResponse_ErrorOnLogin>(reply);
        }
    } catch (const JsonError& failure) {
        Log::Error("*** Exception at GetLoginUserData :: {}", failure.what());
        grant = {};
    }
    if (!refusal.message.empty() || !refusal.error.empty()) {
        return DebugLog("*** Error at login user : {0}", refusal.message);
    }
    JsonUtilities::WriteUserData(json);
    AccesToken = grant.access_token;
}

Sequence LoginUser::RutinaLogin() {
    Log::Info("Iniciando");
    if (auto* user = Get<RetrieveUser>()) user->RetrieveUserData();
    co_await NextFrame();
}

void LoginUser::GetUserInfo() {
    if (auto* user = Scenes::Find<RetrieveUser>()) user->RetrieveUserData();
}

}  // namespace lark::Pelmo
