#include "rest/account/create_user.h"

#include "engine/run_reset.h"
#include "engine/scene/scenes.h"
#include "rest/account/login_user.h"
#include "rest/files/json_utilities.h"
#include "rest/frame/reply_reader.h"
#include "rest/records/account_records.h"
#include "rest/screens/login_manager.h"

namespace lark::Pelmo {
namespace {

const RunReset kForgetForm{[] {
    CreateUser::userName.clear();
    CreateUser::userEmail.clear();
    CreateUser::userPassword.clear();
    CreateUser::completeName.clear();
    CreateUser::sector.clear();
    CreateUser::RegisterSuccessfull.RemoveAll();
    CreateUser::RegisterError.RemoveAll();
}};

}  // namespace

Sequence CreateUser::IERegisterNewUser() {
    const Reply reply = co_await Exchange(
        {
            .success = "*** Nuevo registro correcto , LOG : {0} ",
            .failure = "*** Nuevo registro incorrecto , LOG : {0} ",
            .url = address_,
            .form = {{{"name", userName},
                      {"email", userEmail},
                      {"password", userPassword},
                      {"completeName", completeName},
                      {"sector", sector}}},
            .headers = Request::Headers::Public,
        },
        TriesOf(*this, &CreateUser::IERegisterNewUser));
    if (reply.withdrawn) co_return;
    LoginManager* screen = Scenes::Find<LoginManager>();
    if (!reply.text) {
        if (screen) screen->ValidarUsuario(false);
        co_return RegisterError.Invoke();
    }
    // The reply is read here, so that an account the back end took is kept.
    GetRegisterNewUserData(*reply.text);
    if (screen) screen->ValidarUsuario(true);
    RegisterSuccessful();
    RegisterSuccessfull.Invoke();
}

void CreateUser::RegisterSuccessful() {
    LoginUser::userName = userEmail;
    LoginUser::userPassword = userPassword;
    Require<LoginUser>().Login();
}

void CreateUser::GetRegisterNewUserData(std::string_view json) {
    JsonResponse_ErrorOnRegister refusal{.email = {""}};
    try {
        const JsonTree reply = JsonTree::Parse(json);
        if (json.find("created_at") != std::string_view::npos) {
            Read<JsonResponse_RegisterSuccessful>(reply);
        } else {
            refusal = Read<JsonResponse_ErrorOnRegister>(reply);
        }
    } catch (const JsonError& failure) {
        Log::Error("*** Exception at GetRegisterNewUserData :: {}", failure.what());
        if (auto* screen = Scenes::Find<LoginManager>()) screen->ValidarUsuario(true);
    }
    if (refusal.email.empty() || refusal.email.front().empty()) {
        JsonUtilities::WriteLoginData(json);
    } else if (platform::Device::IsDevelopmentBuild()) {
        DebugLine("*** Error at register new  user : {0}", refusal.email.front());
        if (const Handle<Object> manager = Scenes::FindObject("Manager")) {
            if (auto* screen = manager->Get<LoginManager>()) screen->ErrorPanel(3);
        }
    }
}

}  // namespace lark::Pelmo
