/*
 * Takes the player through a connection: start the network, sign in if allowed, load the cloud's
 * profile, choose between it and the device's, install and store the choice, then fetch the
 * friends. Steps hand back an error text, empty on success, and a failure at any of them ends in a
 * sign-out. `mode` tells the rest of the game where this stands, and derived layers add their part
 * through the virtual hooks. The player list is rebuilt whenever the friends or the sessions
 * change.
 */
#include "online/account/account_layer.h"

#include "app/debug/debug_panel.h"
#include "app/labels/item_counter.h"
#include "app/pages/c_panel.h"
#include "app/pages/question.h"
#include "core/utils.h"
#include "engine/scene/description.h"
#include "engine/scene/names.h"
#include "engine/sequence/pending.h"
#include "house/tasks/legacy_states.h"
#include "online/account/cloud_save.h"
#include "online/account/device_copy.h"
#include "online/account/service_calls.h"
#include "online/account/sign_in_sheet.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/game_back_end.h"
#include "profile/current_user.h"
#include "profile/time/true_time.h"

namespace lark {
namespace {

constexpr const char* kCanceled = "Canceled";
constexpr const char* kNoToken = "Access token is null";

SocialNetwork& Network() {
    return SocialNetwork::Get();
}

}  // namespace

void AccountLayer::Describe(Description<AccountLayer>& type) {
    type.Action("Login", &AccountLayer::Login)
        .Action("Logout", &AccountLayer::Logout)
        .Action("Save", &AccountLayer::Save);
}

void AccountLayer::Login() {
    // Forced, so that a missing login leads to the sign-in sheet instead of a quiet end.
    signingIn_ = StartSequence(Connect(true));
}

void AccountLayer::Logout() {
    if (IsOnline()) {
        // Kept in `work_`, so `StartConnecting` does nothing until the sign-out has ended.
        work_ = StartSequence(LoggingOut());
        return;
    }
    EndSessions();
    ShowSignedOut();
}

void AccountLayer::Save() {
    CloudSave::Request();
}

SequenceOf<bool> AccountLayer::OfflineQuestion() {
    if (IsOnline()) co_return true;
    const int answer = co_await Question::Answer(Phrase("offline/title"), Phrase("offline/description"),
                                                 {Phrase("offline/signin"), Phrase("offline/cancel")});
    // Answers count from 0 in the order of the buttons, so 0 is the sign-in.
    if (answer != 0) co_return false;
    signingIn_ = StartSequence(Connect(true));
    // Ends with the whole connection, failed or not, so the mode then gives the answer. The
    // friends may still be loading.
    co_await signingIn_;
    co_return IsOnline();
}

void AccountLayer::GatherPlayers() {
    // Each friend in `players` points into this one copy and shares its ownership. Whoever keeps
    // such a pointer can go on using it after `friends_` is replaced.
    auto others = std::make_shared<std::vector<FriendUser>>(friends_);
    others->insert(others->end(), generated_.begin(), generated_.end());
    players.clear();
    if (CurrentUser::HasMain()) players.push_back(CurrentUser::Installed());
    for (const FriendUser& user : *others) players.emplace_back(others, &user);
}

std::vector<std::string> AccountLayer::RequriedLocalizationKeys() const {
    return {"conflict/description", "conflict/online",     "conflict/offline", "conflict/title",
            "offline/title",        "offline/description", "offline/signin",   "offline/cancel"};
}

DateTime AccountLayer::ServerTimeParse(int64_t milliseconds) {
    return DateTime::From(platform::Clock::UtcTime(std::chrono::milliseconds(milliseconds)));
}

void AccountLayer::OnFrame() {
    DebugPanel::Log("FB Mode", "Online", EnumName(mode));
}

void AccountLayer::SetMode(FacebookMode next) {
    // The mode comes first, so that the hook and the counters already find the new one.
    mode = next;
    OnModeChanged();
    ItemCounter::RefreshAll();
}

void AccountLayer::StartConnecting() {
    if (!work_.IsRunning()) work_ = StartSequence(Connect(false));
}

Sequence AccountLayer::InitializeNetwork() {
    // Shared with the callback, which may outlive this sequence if it is stopped early. The flag
    // says only that the start has ended; whether it succeeded is for the caller to ask.
    const auto ended = std::make_shared<bool>(false);
    Network().Initialize([ended] { *ended = true; });
    co_await Until([ended] { return *ended; });
}

Sequence AccountLayer::Connect(bool force) {
    co_await Connecting(force);
    // Stands outside `Connecting` so that each of its early returns still reaches the hook.
    OnConnectionEnded();
}

Sequence AccountLayer::Connecting(bool force) {
    // Each way out of the connection follows this with `Open` in `Synchronize` or `Close` in
    // `SignOut`.
    CloudSave::Hold();
    SetMode(FacebookMode::Processing);
    co_await WaitForLevels();
    friends_.clear();
    // Gathered with the friends just cleared: until they are loaded again, the list holds this
    // player and the generated ones.
    GatherPlayers();
    co_await WaitForTrustedTime();
    if (Network().IsInitialized()) {
        Network().ActivateApp();
    } else {
        co_await InitializeNetwork();
        // The network's start tells what it found, while the rest of the connection is still to come.
        if (Network().IsInitialized()) {
            Network().ActivateApp();
            SetMode(Network().IsLoggedIn() ? FacebookMode::Online : FacebookMode::Offline);
        }
    }
    if (!Network().IsInitialized()) co_return OnConnectionFailed("Failed to Initialize the Facebook SDK");
    OnConnecting();
    // Nobody is signed in and nobody asked to be. The empty error makes this a sign-out without a
    // report.
    if (!Network().IsLoggedIn() && !force) co_return OnConnectionFailed({});

    std::string error;
    if (!Network().IsLoggedIn()) error = co_await SignIn();
    // Skipped when the sign-in failed, so the first error is the one reported.
    if (error.empty()) error = co_await Synchronize();
    if (!error.empty()) co_return OnConnectionFailed(error);
    // Runs on its own: the connection counts as ended without waiting for the friends.
    loadingFriends_ = StartSequence(LoadFriends());
}

SequenceOf<std::optional<SocialNetwork::Reply>> AccountLayer::AskToLogIn() {
    const std::optional<std::string> account = co_await SignInSheet::main->ChooseAccount();
    if (!account) co_return std::nullopt;
    Pending<SocialNetwork::Reply> login;
    Network().LogIn(*account, permissions, login.Callback());
    co_return co_await login;
}

SequenceOf<std::string> AccountLayer::SignIn() {
    const std::optional<SocialNetwork::Reply> reply = co_await AskToLogIn();
    // Closing the sheet counts as a failure with the same text as a login that brought no token.
    if (!reply) co_return kNoToken;
    LoginAnswered(*reply);
    // A reply without an error is not enough: the network must also be logged in, because
    // `Synchronize` reads its token unchecked.
    co_return reply->error.empty() && !Network().IsLoggedIn() ? kNoToken : reply->error;
}

SequenceOf<std::string> AccountLayer::Synchronize() {
    // A copy, so that the user id used further down is the one this connection began with,
    // whatever happens during the waits.
    const SocialNetwork::AccessToken token = *Network().token();
    const auto name = co_await AskFacebookInfo();
    if (!name.IsSuccess()) co_return name.error;
    const auto userID = co_await Authenticate(token.text);
    if (!userID.IsSuccess()) co_return userID.error;
    ProfileResult loaded;
    co_await LoadUser(loaded);
    const std::shared_ptr<CurrentUser> cloud = loaded.result;
    if (!cloud) co_return loaded.error;
    // The device's task states go into the profile before the copies are compared, and so are
    // there if the device's copy is chosen.
    CurrentUser::main().tasks = device_copy::Tasks();
    Result<const CurrentUser*> chosen;
    co_await GetActualUser(CurrentUser::main(), cloud, chosen);
    if (!chosen.IsSuccess()) co_return chosen.error;
    // `chosen` points at one of the two profiles compared, so the address tells which one won.
    const Choice choice = chosen.result == cloud.get() ? Choice::Cloud : Choice::Device;

    const std::string cloudFingerprint = device_copy::FingerprintOf(*cloud);
    // Compared before the cloud's copy is adopted, while the device's fingerprint still belongs to
    // what the scene shows. Keeping the device's copy never counts as a change.
    const bool progressChanged = choice == Choice::Cloud && cloudFingerprint != device_copy::Fingerprint();
    if (choice == Choice::Cloud) device_copy::Adopt(cloud, TaskStatesOf(*cloud));
    // A save asked for meanwhile is not sent by the connection: each layer uploads, or not, as it connects.
    CloudSave::WithdrawRequest();
    // Fetched only after a possible `Adopt`, so that the ids and the name go into the profile that
    // stays.
    CurrentUser& user = CurrentUser::main();
    user.userID = userID.result;
    user.facebookID = token.userId;
    user.hardwareID = platform::Device::Get().UniqueId();
    user.name = name.result;
    CloudSave::Open(cloudFingerprint);
    // Stored once the ids and the name are in, and before `FinishConnecting`, which counts on a
    // stored profile.
    user.Save();
    co_await FinishConnecting();

    SetMode(FacebookMode::Online);
    OnConnected(progressChanged);
    co_return {};
}

SequenceOf<Result<std::string>> AccountLayer::AskFacebookInfo() {
    return AskFirstName();
}

std::vector<Corvale::GameData::TaskData> AccountLayer::TaskStatesOf(const CurrentUser& cloud) {
    return CaughtUpStatesOf(cloud.tasks, SkippedDesign::Random);
}

Sequence AccountLayer::LoadUser(ProfileResult& result, std::function<void(const ProfileResult&)> onComplete) {
    // A load on its own shows as processing and then restores the earlier mode. Within a
    // connection the mode is already `Processing` and is left alone, so the mode hook does not run
    // again.
    const FacebookMode remembered = mode;
    if (remembered != FacebookMode::Processing) SetMode(FacebookMode::Processing);
    bool carriesProfile = false;
    result = co_await lark::LoadUser({}, &carriesProfile);
    // Runs before `onComplete`, and not for a fresh profile.
    if (carriesProfile && result.IsSuccess()) CloudCopyLoaded(*result.result);
    if (remembered != FacebookMode::Processing) SetMode(remembered);
    if (onComplete) onComplete(result);
}

Sequence AccountLayer::SaveUser(Result<>& result, std::function<void(const Result<>&)> onComplete) {
    Pending<Result<>> saved;
    lark::SaveUser(saved.Callback());
    result = co_await saved;
    if (onComplete) onComplete(result);
}

Sequence AccountLayer::GetFriends(Result<std::vector<FriendUser>>& result) {
    result = co_await lark::GetFriends();
}

// The result points at one of the two profiles and owns neither: the caller must keep both alive
// while it reads it.
Sequence AccountLayer::GetActualUser(const CurrentUser& offlineUser, std::shared_ptr<CurrentUser> onlineUser,
                                     Result<const CurrentUser*>& result) {
    const Choice choice = lark::GetActualUser(offlineUser, *onlineUser, CloudSave::HasUnsentProgress());
    if (choice == Choice::Device && offlineUser.userID.empty() && onlineUser->IsEmpty()) KeptAgainstEmptyCloud();
    if (choice == Choice::Cloud && offlineUser.userID.empty()) TookCloudOverEmptyDevice(*onlineUser);
    if (choice == Choice::Ask) co_return co_await Conflict(onlineUser, offlineUser, result);
    // On a choice of `Device` the result is the very object passed in, not a copy.
    result.result = choice == Choice::Cloud ? onlineUser.get() : &offlineUser;
}

Sequence AccountLayer::Conflict(std::shared_ptr<CurrentUser> cloudUser, const CurrentUser& localUser,
                                Result<const CurrentUser*>& result) {
    const auto describe = [&](const char* place, const CurrentUser& user) {
        return DescribeCopy(Phrase(place), user, LevelToShow(user));
    };
    const std::string text = Utils::FormatText(Phrase("conflict/description"), describe("conflict/online", *cloudUser),
                                               describe("conflict/offline", localUser));
    const int answer = co_await Question::Answer(
        Phrase("conflict/title"), text, {Phrase("conflict/online"), Phrase("conflict/offline"), Phrase("cancel")});
    // The buttons give 0 for the cloud, 1 for the device and 2 for cancel. `Confirm` is asked only
    // about the first two, and may itself still turn the answer into `Canceled`.
    const Choice choice =
        answer > 1 ? Choice::Canceled : co_await Confirm(answer == 0 ? Choice::Cloud : Choice::Device);
    if (choice == Choice::Canceled) {
        result.error = kCanceled;
    } else {
        result.result = choice == Choice::Cloud ? cloudUser.get() : &localUser;
    }
}

Sequence AccountLayer::LoadFriends() {
    // The players stay while the friends are awaited: a leaderboard or a map built meanwhile would find nobody.
    Result<std::vector<FriendUser>> friends;
    co_await GetFriends(friends);
    if (!friends.IsSuccess()) Log::Error("{}", friends.error);
    // After a failure too, whatever the result holds replaces the old list, and the hook and
    // counters still run.
    friends_ = std::move(friends.result);
    GatherPlayers();
    OnFriendsLoaded();
    ItemCounter::RefreshAll();
}

Sequence AccountLayer::LoggingOut() {
    SignOut();
    co_return;
}

void AccountLayer::EndSessions() {
    Network().LogOut();
    platform::GameBackEnd::Get().Reset();
    GatherPlayers();
}

void AccountLayer::SignOut() {
    CloudSave::Close();
    // Stopped before the list is cleared; an answer arriving later would otherwise fill it again
    // for a player who has left.
    loadingFriends_.Stop();
    friends_.clear();
    // Gathers the players, so the friends must be gone by now. The mode changes last, and its hook
    // finds the shortened list.
    EndSessions();
    SetMode(FacebookMode::Offline);
}

void AccountLayer::OnConnectionFailed(const std::string& error) {
    SignOut();
    if (error.empty()) return;
    DebugPanel::Log("Status", "Online", "Failed");
    DebugPanel::Log("Error", "Online", error);
    LogFailure(error);
    Log::Error("{}", error);
}

}  // namespace lark
