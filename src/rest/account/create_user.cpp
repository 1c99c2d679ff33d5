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

/// A refusal comes as a list of complaints where the new account would have its address.
std::string FirstComplaint(const JsonTree& reply) {
    if (reply["email"].kind != JsonTree::Kind::Array) return {};
    const auto refusal = Read<JsonResponse_ErrorOnRegister>(reply);
    return refusal.email.empty() ? "" : refusal.email.front();
}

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
    const Reply reply = co_await Exchange({
        .success = "*** Nuevo registro correcto , LOG : {0} ",
        .failure = "*** Nuevo registro incorrecto , LOG : {0} ",
        .url = ApiAddress("/api/users"),
        .form = {{{"name", userName},
                  {"email", userEmail},
                  {"password", userPassword},
                  {"completeName", completeName},
                  {"sector", sector}}},
        .headers = Request::Headers::Public,
    });
    const bool registered = reply.text && GetRegisterNewUserData(*reply.text);
    if (auto* screen = Scenes::Find<LoginManager>()) screen->ValidarUsuario(registered);
    if (registered) RegisterSuccessful();
    (registered ? RegisterSuccessfull : RegisterError).Invoke();
}

void CreateUser::RegisterSuccessful() {
    LoginUser::userName = userEmail;
    LoginUser::userPassword = userPassword;
    Require<LoginUser>().Login();
}

bool CreateUser::GetRegisterNewUserData(std::string_view json) {
    const ReplyReader reader{.exception = "*** Exception at GetRegisterNewUserData :: ",
                             .refusal = "*** Error at register new  user : {0}"};
    std::string complaint;
    const bool readable = reader.Accept(json, [&](const JsonTree& reply) {
        complaint = FirstComplaint(reply);
        if (reply.Has("created_at")) Read<JsonResponse_RegisterSuccessful>(reply);
    });
    if (!complaint.empty()) DebugLine(reader.refusal, complaint);
    if (!readable || !complaint.empty()) return false;

    // The account exists now, even if there is no room for the copy.
    JsonUtilities::WriteLoginData(json);
    return true;
}

}  // namespace lark::Pelmo
