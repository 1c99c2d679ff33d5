/*
 * Runs the account from the house scene. Network start-up and login both lead to
 * ConnectOnceStarted, which begins the connection at once or leaves it to OnStart. During a
 * connection the hooks here supply the task states, through `tempTaskData`, and ask the player to
 * confirm a choice between the copies. Pictures are fetched by sequences that run beside the
 * connection and collect in `downloads_`, and a change to a signed-out mode stops them, clears the
 * friends and brings the login buttons back.
 */
#include "online/account/online_design.h"

#include <utility>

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
#include "house/tasks/save_system.h"
#include "house/tasks/task_manager.h"
#include "online/account/cloud_save.h"
#include "online/account/service_calls.h"
#include "online/social/friends_manager.h"
#include "platform/log.h"
#include "profile/current_user.h"

namespace lark {

using Corvale::GameData::TaskData;

void OnlineDesign::Describe(Description<OnlineDesign>& type) {
    type.Base<AccountLayer>()
        .Field("connectToFacebook", &OnlineDesign::connectToFacebook)
        .Field("connectToFacebook2", &OnlineDesign::connectToFacebook2)
        .Field("disconnectFromFacebook", &OnlineDesign::disconnectFromFacebook)
        .Field("playButton", &OnlineDesign::playButton)
        .Field("hideLogOutButton", &OnlineDesign::hideLogOutButton)
        .Field("GiftsTemplate", &OnlineDesign::GiftsTemplate)
        .Field("RequestTemplate", &OnlineDesign::RequestTemplate)
        .Field("OnFacebookConnect", &OnlineDesign::OnFacebookConnect);
}

std::vector<std::string> OnlineDesign::RequriedLocalizationKeys() const {
    // The three keys added here are texts that Confirm shows when the cloud's copy is chosen.
    std::vector<std::string> keys = AccountLayer::RequriedLocalizationKeys();
    keys.insert(keys.end(), {"conflict/confirm", "rateit/yes2", "rateit/just no"});
    return keys;
}

// Works without an instance: a house in place saves through its own Save, a house that is gone
// leaves the request to CloudSave, and before the first house nothing is asked for.
void OnlineDesign::SaveFromLastHouse() {
    if (main) return main->Save();
    // Its upload needs nothing of the scene that is gone.
    if (housePlaced_) CloudSave::Request();
}

void OnlineDesign::OnPlace() {
    MainInstance::OnPlace();
    housePlaced_ = true;
}

void OnlineDesign::OnCreate() {
    uiMan = Locator::Get<UIManager>();
    if (!SocialNetwork::Get().IsInitialized()) {
        SocialNetwork::Get().Initialize(
            [self = Handle(*this)] {
                // The answer can come after this component is gone; the handle then tests false
                // and nothing is touched.
                if (self) self->InitCallback();
            },
            StillWhileCovered);
        return;
    }
    InitCallback();
}

void OnlineDesign::OnStart() {
    saveManager = Locator::Get<SaveSystem>();
    // Comes before any connection, so that what the old file adds is already in the device's copy
    // when that is reconciled with the cloud's.
    UpdateFileSave();
    sceneStarted_ = true;
    // When the network was up already, OnCreate has run InitCallback before this point, and a
    // signed-in player's connection was only noted in the flag. The exchange uses the note up, so
    // it starts one connection.
    if (std::exchange(connectAtStart_, false)) StartConnecting();
}

void OnlineDesign::ConnectOnceStarted() {
    // A connection holds the uploads from its first step, so one begun before the scene starts would withdraw the
    // saves that the scene's components make as they start, and the cloud would never have them.
    if (sceneStarted_) return StartConnecting();
    connectAtStart_ = true;
}

void OnlineDesign::InitCallback() {
    if (!SocialNetwork::Get().IsInitialized()) {
        FacebookLoggedOutBTN();
        Log::Info("Failed to Initialize the Facebook SDK");
        return;
    }
    SocialNetwork::Get().ActivateApp();
    if (!SocialNetwork::Get().IsLoggedIn()) return;
    FacebookLoggedInBTN();
    ConnectOnceStarted();
}

void OnlineDesign::Login() {
    login_ = StartSequence(LogIn());
}

Sequence OnlineDesign::LogIn() {
    // An empty answer can become a blank reply because AuthCallBack ignores its argument and asks
    // the network itself whether the player is logged in.
    AuthCallBack((co_await AskToLogIn()).value_or(SocialNetwork::Reply{}));
}

void OnlineDesign::AuthCallBack(const SocialNetwork::Reply& /*result*/) {
    if (!SocialNetwork::Get().IsLoggedIn()) {
        Log::Info("User cancelled login");
        FacebookLoggedOutBTN();
        return;
    }
    FacebookLoggedInBTN();
    ConnectOnceStarted();
}

void OnlineDesign::LoginAnswered(const SocialNetwork::Reply& reply) {
    const auto& token = SocialNetwork::Get().token();
    if (!reply.error.empty() || !token) return;
    // The network asks for the right to publish once for each right to read other than the friends list.
    for (const std::string& granted : token->permissions) {
        // With `public_profile`, `email` and `user_friends` granted, the request goes out twice.
        if (granted.find("user_friends") == std::string::npos) {
            SocialNetwork::Get().LogInWithPublishPermissions(permissions);
        }
    }
}

void OnlineDesign::GetFacebookInfo(const SocialNetwork::Reply& reply) {
    fbResult = reply.error.empty() ? reply.raw : "Error";
}

SequenceOf<Result<std::string>> OnlineDesign::AskFacebookInfo() {
    fbResult.reset();
    GetFacebookInfo(co_await AskGraph("/me?fields=id,first_name,friends"));
    // GetFacebookInfo fills `fbResult` on success and on failure alike, so it can be read here.
    // Its "Error" mark is passed on as an empty text, not as a reply to be parsed.
    co_return FirstNameIn(*fbResult == "Error" ? std::string() : *fbResult);
}

void OnlineDesign::CloudCopyLoaded(const CurrentUser& cloud) {
    // Kept because TaskStatesOf ignores the profile it is given and answers with the states of the
    // last copy loaded here.
    tempTaskData = AccountLayer::TaskStatesOf(cloud);
}

std::vector<TaskData> OnlineDesign::TaskStatesOf(const CurrentUser& /*cloud*/) {
    return tempTaskData;
}

void OnlineDesign::KeptAgainstEmptyCloud() {
    // `saveManager` is looked up in OnStart and may be null; the profile then keeps the task list
    // it has.
    if (saveManager) CurrentUser::main().tasks = saveManager->GetTasksSave();
}

void OnlineDesign::TookCloudOverEmptyDevice(const CurrentUser& cloud) {
    // The carpenter has been met in that game.
    if (!cloud.tasks.empty() && cloud.tasks.front().currentSelectedDesign != 0) story_keys::MetCarpenter.Set(1);
}

void OnlineDesign::RefreshDesignScene() {
    if (auto* tasks = Locator::Get<TaskManager>()) tasks->ReloadScene();
    uiMan->UpdateAllHeaderCurrencies();
}

int OnlineDesign::LevelToShow(const CurrentUser& user) const {
    return user.currentLevel;
}

SequenceOf<Choice> OnlineDesign::Confirm(Choice choice) {
    co_await CPanel::Settled();
    // Overwriting the cloud's copy is asked in plain English, whatever the language.
    const int answer =
        choice == Choice::Cloud
            ? co_await Question::Answer(Phrase("conflict/title"), Phrase("conflict/confirm"),
                                        {Phrase("rateit/yes2"), Phrase("rateit/just no")})
            : co_await Question::Answer(
                  "confirm", "Warning! : This will overwrite the other save data. Are you sure you want to proceed?",
                  {"YES", "NO"});
    // Answers count from 0 in the order of the buttons, so 0 is the yes of both questions. After
    // Choice::Cloud, "rateit/just no" gives 1, and the result is Choice::Canceled.
    co_return answer == 0 ? choice : Choice::Canceled;
}

void OnlineDesign::OnConnecting() {
    // Only OnConnectionEnded turns the button on again, so each connection, failed ones included,
    // has to end there.
    SetPlayButtonInteractable(false);
}

Sequence OnlineDesign::FinishConnecting() {
    const CurrentUser& user = CurrentUser::main();
    // The connection does not wait for the picture. The sequence is kept in `downloads_` so that
    // ShowSignedOut can stop it.
    downloads_.push_back(StartSequence(DownloadProfilePicTasks(user.facebookID, user.name)));
    FinishHouseOneIfReached();
    Prefs::IntroFinished.Set(1);
    // Nothing above is awaited; this statement is what makes the body a coroutine that returns a
    // Sequence.
    co_return;
}

void OnlineDesign::OnConnectionEnded() {
    SetPlayButtonInteractable(true);
}

void OnlineDesign::OnConnected(bool progressChanged) {
    RefreshDesignScene();
    OnFacebookConnect.Invoke();
    // A running house can only gain furniture and rooms: a task of a cloud house with less in it could not be done.
    if (progressChanged) CUtils::ReloadScene();
}

void OnlineDesign::FacebookLoggedInBTN() {
    HudElement::SetShown(connectToFacebook, false);
    if (connectToFacebook) HudElement::SetShown(connectToFacebook2, false);
    HudElement::SetShown(disconnectFromFacebook, !hideLogOutButton);
}

void OnlineDesign::FacebookLoggedOutBTN() {
    HudElement::SetShown(connectToFacebook, true);
    if (connectToFacebook) HudElement::SetShown(connectToFacebook2, true);
    HudElement::SetShown(disconnectFromFacebook, false);
}

void OnlineDesign::SetPlayButtonInteractable(bool value) {
    if (playButton) playButton->playBtn->interactable = value;
}

void OnlineDesign::OnModeChanged() {
    // A mode that is neither online nor signed out passes both tests below, and the buttons and
    // friends stay as last shown.
    const bool isSignedOut = mode == FacebookMode::NA || mode == FacebookMode::Offline;
    if (IsOnline()) FacebookLoggedInBTN();
    if (isSignedOut) ShowSignedOut();
}

void OnlineDesign::ShowSignedOut() {
    FacebookLoggedOutBTN();
    // Stopped before the friends are removed, or a download still running would put its friend
    // back into the emptied list. The exchange also empties `downloads_`, to which the other
    // methods only append.
    for (Running& download : std::exchange(downloads_, {})) download.Stop();
    uiMan->DisableProfilePic();
    if (auto* friendsManager = uiMan->friendsManager ? uiMan->friendsManager->Get<FriendsManager>() : nullptr) {
        friendsManager->RemoveAllFriends();
    }
}

void OnlineDesign::LogFailure(const std::string& error) {
    Log::Info("<color='red'>Error Status---- {}</color>", error);
}

void OnlineDesign::OnFriendsLoaded() {
    PopulateFriends();
}

void OnlineDesign::PopulateFriends() {
    Log::Info("{} players", friends_.size());
    if (!uiMan) return;
    for (const FriendUser& user : friends_) {
        downloads_.push_back(StartSequence(DownloadProfilePic(user.facebookID, uiMan, user)));
    }
}

// The parameters are taken by value because the sequence outlives the call that starts it: a
// reference into `friends_` could dangle while the picture is on its way.
Sequence OnlineDesign::DownloadProfilePic(std::string id, Handle<UIManager> uiMan, FriendUser user) {
    OwnedSprite picture = co_await DownloadPicture(id);
    // Looked up after the wait, since the header or its friends panel may have gone in the
    // meantime; the friend is then dropped.
    auto* friendsManager = uiMan && uiMan->friendsManager ? uiMan->friendsManager->Get<FriendsManager>() : nullptr;
    if (!friendsManager) co_return;
    // A friend appears only once the download has ended. The score is that of the level before the
    // one shown: level 8 goes with GetScore(7).
    friendsManager->AddFriend(std::move(picture), user.facebookID, user.name, user.level(),
                              user.GetScore(user.level() - 1));
}

Sequence OnlineDesign::DownloadProfilePicTasks(std::string id, std::string name) {
    // Held in a member because the header is given only a sprite taken from it, and the pixels
    // have to last as long as that is shown.
    ownPicture_ = co_await DownloadPicture(id);
    // A house without its header has nowhere to show it.
    if (ownPicture_ && uiMan) uiMan->EnableProfilePic(name, ownPicture_.sprite());
}

}  // namespace lark
