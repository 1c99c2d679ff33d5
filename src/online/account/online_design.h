#pragma once

#include "core/main_instance.h"
#include "engine/render/owned_sprite.h"
#include "engine/run_reset.h"
#include "engine/scene/binding.h"
#include "online/account/account_layer.h"

namespace lark {

class Button;
class PlayButtonReferences;
class SaveSystem;
class UIManager;

/// The account layer of the houses. It shows who is signed in, and holds the play button back while it connects.
class OnlineDesign final : public MainInstance<OnlineDesign, AccountLayer> {
public:
    static void Describe(Description<OnlineDesign>& type);

    using AccountLayer::ServerTimeParse;

    /// The layer of the last house still uploads for a scene entered from it, such as a level that is quit. Before
    /// the first house, nothing does.
    static void SaveFromLastHouse();

    /// The network's own sign-in, answered by `AuthCallBack`. The mode stays until a player is logged in.
    void Login() override;
    /// Makes the task window and the header follow the profile.
    void RefreshDesignScene();
    /// Hide the sign-in buttons and show the sign-out one, and the reverse.
    void FacebookLoggedInBTN();
    void FacebookLoggedOutBTN();
    void SetPlayButtonInteractable(bool value);
    /// Downloads each friend's picture for the friends panel.
    void PopulateFriends();

    std::vector<std::string> RequriedLocalizationKeys() const override;
    void OnPlace() override;
    void OnCreate() override;
    void OnStart() override;

    /// The raw record of the player from the network, or "Error"; none while it is awaited.
    std::optional<std::string> fbResult;
    Handle<SaveSystem> saveManager;
    std::string response;
    // Any of these may be left out.
    Handle<Object> connectToFacebook;
    Handle<Object> connectToFacebook2;
    Handle<Object> disconnectFromFacebook;
    Handle<PlayButtonReferences> playButton;
    bool hideLogOutButton = false;
    /// Rows that this component does not use: the friends panel's rows carry their own.
    Handle<Object> GiftsTemplate;
    Handle<Object> RequestTemplate;
    Handle<UIManager> uiMan;
    SceneEvent<> OnFacebookConnect;
    /// The states that the cloud's copy of the last load brings to the task system.
    std::vector<Corvale::GameData::TaskData> tempTaskData;

private:
    int LevelToShow(const CurrentUser& user) const override;
    SequenceOf<Choice> Confirm(Choice choice) override;
    void OnConnecting() override;
    Sequence FinishConnecting() override;
    void OnConnected(bool progressChanged) override;
    void OnConnectionEnded() override;
    void OnModeChanged() override;
    void OnFriendsLoaded() override;
    void LoginAnswered(const SocialNetwork::Reply& reply) override;
    SequenceOf<Result<std::string>> AskFacebookInfo() override;
    void CloudCopyLoaded(const CurrentUser& cloud) override;
    std::vector<Corvale::GameData::TaskData> TaskStatesOf(const CurrentUser& cloud) override;
    void KeptAgainstEmptyCloud() override;
    void TookCloudOverEmptyDevice(const CurrentUser& cloud) override;
    void ShowSignedOut() override;
    void LogFailure(const std::string& error) override;

    /// Adds what the oldest kind of save file holds to the profile and the house, and deletes the file once that is
    /// stored. Nothing is lowered by it.
    void UpdateFileSave();
    /// Starts `Connect(false)`, at the scene's start when that is still to come.
    void ConnectOnceStarted();
    /// The network has started, or failed to.
    void InitCallback();
    Sequence LogIn();
    void AuthCallBack(const SocialNetwork::Reply& result);
    void GetFacebookInfo(const SocialNetwork::Reply& reply);
    Sequence DownloadProfilePic(std::string id, Handle<UIManager> uiMan, FriendUser user);
    Sequence DownloadProfilePicTasks(std::string id, std::string name);

    static inline bool housePlaced_ = false;
    static inline const RunReset forgetHouse_{[] { housePlaced_ = false; }};

    bool sceneStarted_ = false;
    bool connectAtStart_ = false;
    OwnedSprite ownPicture_;
    std::vector<Running> downloads_;
    Running login_;
};

}  // namespace lark
