#pragma once

#include "engine/render/sprite.h"
#include "house/rooms/header/ui_manager.h"
#include "online/account/account_layer.h"

namespace lark {

class Button;
class Image;
class Text;

/// Shows, hides or locks objects by the mode of the scene's account layer.
class FacebookModeMask final : public Component {
public:
    enum class ComparisonAction { Deactivate, LockButton };

    static void Describe(Description<FacebookModeMask>& type);

    void Refresh();
    void OnEnable() override { Refresh(); }
    void OnStart() override;

    FacebookMode targetMode = FacebookMode::Online;
    ComparisonAction action = ComparisonAction::Deactivate;
    bool negative = false;
    /// Acts on its object's children in place of `targets`.
    bool allChild = false;
    std::vector<Handle<Object>> targets;
};

/// The name and picture of whoever is signed in.
class FBProfileElements final : public Component, public IProfilePicture {
public:
    static void Describe(Description<FBProfileElements>& type);

    void UpdateProfileInformation(std::string_view name, Sprite picture);
    void ResetProfileInformation();
    // The header knows them by these.
    void SetProfile(std::string_view name, Sprite picture) override { UpdateProfileInformation(name, picture); }
    void ResetProfile() override { ResetProfileInformation(); }

    Handle<Text> profileName;
    Handle<Image> profilePic;
};

/// Keeps a sign-in button locked until the first level is won.
class FacebookButtonEnabler final : public Component {
public:
    static void Describe(Description<FacebookButtonEnabler>& type);

    void OnStart() override;

    Handle<Button> facebookLogInBTN;
};

/// Shows a player's picture in the `Image` of its object, in a scene that has an `Online`.
class UserAvatar final : public Component {
public:
    static void Describe(Description<UserAvatar>& type);

    std::string id() const;
    void Refresh();
    /// Shows the picture of its own id when it arrives, and then stops listening.
    void Callback(const std::string& arrived, Sprite picture);

    void OnEnable() override { Refresh(); }

    /// Its own object's, from the first refresh on.
    Handle<Image> image;
    bool currentUser = false;
    std::string facebookUserID;
    Sprite defaultPicture;

private:
    bool refreshed_ = false;
};

}  // namespace lark
