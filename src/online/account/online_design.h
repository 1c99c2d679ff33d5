#pragma once

#include "engine/render/owned_sprite.h"
#include "engine/scene/binding.h"
#include "online/account/account_layer.h"

namespace lark {

class Button;
class PlayButtonReferences;
class UIManager;

/// The account layer of the houses. It shows who is signed in, and holds the play button back while it connects.
class OnlineDesign final : public AccountLayer {
public:
    static void Describe(Description<OnlineDesign>& type);

    /// Makes the task window and the header follow the profile.
    void RefreshDesignScene();

    std::vector<std::string> RequriedLocalizationKeys() const override;
    void OnStart() override;

    // Any of these may be left out.
    Handle<Object> connectToFacebook;
    Handle<Object> connectToFacebook2;
    Handle<Object> disconnectFromFacebook;
    Handle<PlayButtonReferences> playButton;
    bool hideLogOutButton = false;
    SceneEvent<> OnFacebookConnect;
    SceneEvent<> onSignedOut;
    /// Each friend, with a picture if it arrived.
    Event<const FriendUser&, const OwnedSprite&> onFriendArrived;

private:
    bool IsQuiet() const override;
    int LevelToShow(const CurrentUser& user) const override;
    SequenceOf<Choice> Confirm(Choice choice) override;
    void OnConnected(bool progressChanged) override;
    void OnModeChanged() override;
    void OnFriendsLoaded() override;
    void SignInClosed(FacebookMode before) override;
    void LogFailure(const std::string& error) override;

    Sequence ResumeSignIn();
    Sequence DownloadProfilePic(FriendUser user);
    Sequence DownloadProfilePicTasks(std::string id, std::string name);

    Handle<UIManager> uiMan_;
    OwnedSprite ownPicture_;
    std::vector<Running> downloads_;
};

}  // namespace lark
