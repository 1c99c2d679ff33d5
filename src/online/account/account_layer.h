#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/localization_assistant.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "online/account/friend_user.h"
#include "online/account/reconciliation.h"
#include "online/account/result.h"
#include "platform/social_network.h"
#include "profile/date_time.h"
#include "profile/task_list.h"

namespace lark {

using platform::SocialNetwork;

enum class FacebookMode { NA, Online, Offline, Disabled, Processing };

/// Signs the player in, reconciles the device's profile with the cloud's and lists the friends. A scene has one, and
/// each connects anew: `OnlineDesign` in the houses, `Online` elsewhere.
class AccountLayer : public Component, public ILocalized {
public:
    static void Describe(Description<AccountLayer>& type);

    /// Starts a connection that offers the sign-in sheet, whatever else runs.
    virtual void Login();
    void Logout();
    bool IsOnline() const { return mode == FacebookMode::Online; }
    /// Uploads the profile.
    void Save();
    /// Offers to sign in unless the player is. Gives whether they then are.
    SequenceOf<bool> OfflineQuestion();

    // The three events of the back end, and the choice between the copies. Each fills `result`, to be read once it
    // has ended.
    using ProfileResult = Result<std::shared_ptr<CurrentUser>>;
    Sequence LoadUser(ProfileResult& result, std::function<void(const ProfileResult&)> onComplete = {});
    Sequence SaveUser(Result<>& result, std::function<void(const Result<>&)> onComplete = {});
    Sequence GetFriends(Result<std::vector<FriendUser>>& result);
    /// Ends with the copy that goes on, or the error "Canceled".
    Sequence GetActualUser(const CurrentUser& offlineUser, std::shared_ptr<CurrentUser> onlineUser,
                           Result<const CurrentUser*>& result);
    Sequence Conflict(std::shared_ptr<CurrentUser> cloudUser, const CurrentUser& localUser,
                      Result<const CurrentUser*>& result);

    /// The back end's times are milliseconds since 1970 began, in UTC.
    static DateTime ServerTimeParse(int64_t milliseconds);

    std::vector<std::string> RequriedLocalizationKeys() const override;
    void OnPlace() override { current = *this; }
    void OnFrame() override;

    static inline Handle<AccountLayer> current;
    FacebookMode mode = FacebookMode::NA;
    /// This player, then the friends, then any generated players, as they were last gathered: a profile replaced
    /// since stays first until the next gathering.
    std::vector<std::shared_ptr<const User>> players;
    /// Those asked to read when the player signs in.
    std::vector<std::string> permissions{"public_profile", "email", "user_friends"};

protected:
    /// Resumes a sign-in, unless a connection or a sign-out of its own runs.
    void StartConnecting();
    static Sequence InitializeNetwork();
    /// Ends both sessions, and leaves the profile alone.
    void SignOut();
    /// Logs out of the network and the back end, and gathers the players anew; the mode stays.
    void EndSessions();
    void SetMode(FacebookMode next);
    /// Makes `players` anew from the installed profile and the friends and generated players known now.
    void GatherPlayers();

    /// The level that a copy's block in the conflict question shows.
    virtual int LevelToShow(const CurrentUser& user) const = 0;
    /// The last word on the player's answer to a conflict.
    virtual SequenceOf<Choice> Confirm(Choice choice) { co_return choice; }
    /// What must be ready before the players are gathered.
    virtual Sequence WaitForLevels() { co_return; }
    /// The house connects without it.
    virtual Sequence WaitForTrustedTime() { co_return; }
    /// The network has started, and the rest of the connection is to come.
    virtual void OnConnecting() {}
    /// The chosen copy is installed and stored on the device; the layer is not yet online.
    virtual Sequence FinishConnecting() = 0;
    /// `progressChanged`: the cloud's copy was taken, and is not what the scene shows.
    virtual void OnConnected(bool progressChanged) = 0;
    /// A connection has ended, however it went.
    virtual void OnConnectionEnded() {}
    virtual void OnModeChanged() {}
    virtual void OnFriendsLoaded() {}
    /// The sign-in sheet has answered, with or without a token.
    virtual void LoginAnswered(const SocialNetwork::Reply& /*reply*/) {}
    /// The network's sign-in with the read permissions: its sheet, then the login. None when the sheet was closed.
    SequenceOf<std::optional<SocialNetwork::Reply>> AskToLogIn();
    /// A sign-out found the layer not online: what shows a signed-in player goes all the same.
    virtual void ShowSignedOut() {}
    /// The player's first name, from the network's record of them.
    virtual SequenceOf<Result<std::string>> AskFacebookInfo();
    /// A load has brought the cloud's copy, not a fresh profile for an account that never saved.
    virtual void CloudCopyLoaded(const CurrentUser& /*cloud*/) {}
    /// The cloud's task states that its copy brings into the house.
    virtual std::vector<Corvale::GameData::TaskData> TaskStatesOf(const CurrentUser& cloud);
    /// The device's copy was kept over an account that has never saved.
    virtual void KeptAgainstEmptyCloud() {}
    /// A device that never signed in, with nothing to lose, takes the cloud's game without asking.
    virtual void TookCloudOverEmptyDevice(const CurrentUser& /*cloud*/) {}
    /// Adds a line of its own about a connection that failed with this text.
    virtual void LogFailure(const std::string& /*error*/) {}
    virtual Sequence LoggingOut();

    std::vector<FriendUser> friends_;
    std::vector<FriendUser> generated_;

private:
    Sequence Connect(bool force);
    Sequence Connecting(bool force);
    /// These two give the error, or nothing.
    SequenceOf<std::string> SignIn();
    SequenceOf<std::string> Synchronize();
    Sequence LoadFriends();
    void OnConnectionFailed(const std::string& error);

    Running work_;
    Running signingIn_;
    Running loadingFriends_;
};

}  // namespace lark
