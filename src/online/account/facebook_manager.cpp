/*
 * Starts the social network when the component is created, and on the `CallFBLogin` action runs a
 * sequence that logs in with the account chosen in the sheet.
 */
#include "online/account/facebook_manager.h"

#include "engine/scene/description.h"
#include "online/account/service_calls.h"
#include "online/account/sign_in_sheet.h"
#include "platform/log.h"
#include "platform/social_network.h"

namespace lark {

using platform::SocialNetwork;

void FacebookManager::Describe(Description<FacebookManager>& type) {
    type.Action("CallFBLogin", &FacebookManager::CallFBLogin);
}

void FacebookManager::OnCreate() {
    // The network can be up before this component exists; there is then no start to wait for, only
    // the activation.
    if (SocialNetwork::Get().IsInitialized()) return SocialNetwork::Get().ActivateApp();
    SocialNetwork::Get().Initialize(InitCallback, StillWhileCovered);
}

void FacebookManager::InitCallback() {
    if (SocialNetwork::Get().IsInitialized()) return SocialNetwork::Get().ActivateApp();
    Log::Error("Failed to Initialize the Facebook SDK");
}

void FacebookManager::CallFBLogin() {
    StartSequence(LogIn());
}

Sequence FacebookManager::LogIn() {
    const std::optional<std::string> account = co_await SignInSheet::main->ChooseAccount();
    // No choice means no login. The reply is dropped, as nothing here depends on it.
    if (account) SocialNetwork::Get().LogIn(*account, {"public_profile", "email"}, [](const SocialNetwork::Reply&) {});
}

}  // namespace lark
