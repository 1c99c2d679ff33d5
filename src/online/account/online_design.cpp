#include "online/account/online_design.h"

#include "app/c_utils.h"
#include "app/pages/c_panel.h"
#include "app/pages/question.h"
#include "app/scenes/house_route.h"
#include "app/scenes/scene_buttons.h"
#include "core/locator.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "house/rooms/header/hud_element.h"
#include "house/rooms/header/ui_manager.h"
#include "house/story/story_keys.h"
#include "house/tasks/task_manager.h"
#include "online/account/device_copy.h"
#include "online/account/oldest_save.h"
#include "online/account/service_calls.h"
#include "platform/log.h"
#include "profile/current_user.h"

namespace lark {

void OnlineDesign::Describe(Description<OnlineDesign>& type) {
    type.Base<AccountLayer>()
        .Field("connectToFacebook", &OnlineDesign::connectToFacebook)
        .Field("connectToFacebook2", &OnlineDesign::connectToFacebook2)
        .Field("disconnectFromFacebook", &OnlineDesign::disconnectFromFacebook)
        .Field("playButton", &OnlineDesign::playButton)
        .Field("hideLogOutButton", &OnlineDesign::hideLogOutButton)
        .Field("OnFacebookConnect", &OnlineDesign::OnFacebookConnect)
        .Field("onSignedOut", &OnlineDesign::onSignedOut);
}

std::vector<std::string> OnlineDesign::RequriedLocalizationKeys() const {
    std::vector<std::string> keys = AccountLayer::RequriedLocalizationKeys();
    keys.insert(keys.end(), {"conflict/confirm", "rateit/yes2", "rateit/just no", "conflict/overwrite/title",
                             "conflict/overwrite/text", "conflict/overwrite/yes", "conflict/overwrite/no"});
    return keys;
}

void OnlineDesign::OnStart() {
    uiMan_ = Locator::Get<UIManager>();
    if (UpdateFileSave()) RefreshDesignScene();
    StartSequence(ResumeSignIn());
}

Sequence OnlineDesign::ResumeSignIn() {
    co_await InitializeNetwork();
    if (SocialNetwork::Get().IsLoggedIn()) StartConnecting(false);
}

void OnlineDesign::RefreshDesignScene() {
    CurrentUser::main().tasks = device_copy::Tasks();
    if (auto* tasks = Locator::Get<TaskManager>()) tasks->ReloadScene();
    uiMan_->UpdateAllHeaderCurrencies();
}

bool OnlineDesign::IsQuiet() const {
    return !uiMan_->IsChoosingDesign();
}

int OnlineDesign::LevelToShow(const CurrentUser& user) const {
    return user.currentLevel;
}

SequenceOf<Choice> OnlineDesign::Confirm(Choice choice) {
    const auto keys = choice == Choice::Cloud
                          ? std::array{"conflict/title", "conflict/confirm", "rateit/yes2", "rateit/just no"}
                          : std::array{"conflict/overwrite/title", "conflict/overwrite/text", "conflict/overwrite/yes",
                                       "conflict/overwrite/no"};
    const auto [title, text, yes, no] = keys;
    co_await CPanel::Settled();
    const int answer = co_await Question::Answer(Phrase(title), Phrase(text), {Phrase(yes), Phrase(no)});
    co_return answer == 0 ? choice : Choice::Canceled;
}

void OnlineDesign::OnConnected(bool progressChanged) {
    const CurrentUser& user = CurrentUser::main();
    Prefs::IntroFinished.Set(1);
    AdvanceHouseRoute();
    downloads_.push_back(StartSequence(DownloadProfilePicTasks(user.facebookID, user.name)));
    OnFacebookConnect.Invoke();
    if (!progressChanged) return;

    if (!user.tasks.empty()) story_keys::MetCarpenter.Set(1);
    RefreshDesignScene();
    // A running house can only gain furniture and rooms, and the cloud's may have fewer.
    CUtils::ReloadScene();
}

void OnlineDesign::OnModeChanged() {
    const bool isSignedOut = mode() == FacebookMode::NA || mode() == FacebookMode::Offline;
    HudElement::SetShown(connectToFacebook, isSignedOut);
    HudElement::SetShown(connectToFacebook2, isSignedOut);
    HudElement::SetShown(disconnectFromFacebook, IsOnline() && !hideLogOutButton);
    if (playButton) playButton->playBtn->interactable = mode() != FacebookMode::Processing;
    if (!isSignedOut) return;

    for (Running& download : std::exchange(downloads_, {})) download.Stop();
    uiMan_->DisableProfilePic();
    onSignedOut.Invoke();
}

void OnlineDesign::SignInClosed(FacebookMode before) {
    Log::Info("User cancelled login");
    // Nobody signed in, so the house stays as it was: still untouched if the player has never signed in here.
    SignOut(before);
}

void OnlineDesign::LogFailure(const std::string& error) {
    Log::Info("Error Status---- {}", error);
}

void OnlineDesign::OnFriendsLoaded() {
    for (const FriendUser& user : friends_) downloads_.push_back(StartSequence(DownloadProfilePic(user)));
}

Sequence OnlineDesign::DownloadProfilePic(FriendUser user) {
    const OwnedSprite picture = co_await DownloadPicture(user.facebookID);
    onFriendArrived.Invoke(user, picture);
}

Sequence OnlineDesign::DownloadProfilePicTasks(std::string id, std::string name) {
    ownPicture_ = co_await DownloadPicture(id);
    if (ownPicture_) uiMan_->EnableProfilePic(name, ownPicture_.sprite());
}

}  // namespace lark
