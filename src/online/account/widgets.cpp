/*
 * Scene components that copy account state into the interface. The mask and the avatar subscribe
 * to `ItemCounter::refresh` and read the current state again on each call. The profile elements
 * are passive and show what they are handed, while the button enabler reads the level once, at its
 * start.
 */
#include "online/account/widgets.h"

#include "app/labels/item_counter.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "house/rooms/header/hud_element.h"
#include "online/account/online.h"
#include "profile/current_user.h"

namespace lark {

void FacebookModeMask::Describe(Description<FacebookModeMask>& type) {
    type.Field("targetMode", &FacebookModeMask::targetMode)
        .Field("action", &FacebookModeMask::action)
        .Field("negative", &FacebookModeMask::negative)
        .Field("allChild", &FacebookModeMask::allChild)
        .Field("targets", &FacebookModeMask::targets);
}

void FacebookModeMask::OnStart() {
    Refresh();
    ItemCounter::refresh.Add(*this, &FacebookModeMask::Refresh);
}

void FacebookModeMask::Refresh() {
    if (!AccountLayer::current) return;
    const FacebookMode mode = AccountLayer::current->mode;
    // With `Online` as the target, being online gives true and any other mode false; `negative`
    // swaps the two.
    const bool value = (mode == targetMode) != negative;
    for (Object& target : Alive(allChild ? object().children().Handles() : targets)) {
        // True shows the target under `Deactivate`, and otherwise unlocks its button, which each
        // target must then have.
        if (action == ComparisonAction::Deactivate) {
            HudElement::SetShown(target, value);
        } else {
            target.Require<Button>().interactable = value;
        }
    }
    // This is final for the scene's objects: the targets are destroyed and the mask removes
    // itself, so later refreshes cannot bring them back. A mask that aims at `Disabled` stays.
    if (mode == FacebookMode::Disabled && targetMode != FacebookMode::Disabled) {
        for (Object& target : Alive(targets)) target.Destroy();
        RemoveFromObject();
    }
}

void FBProfileElements::Describe(Description<FBProfileElements>& type) {
    type.Field("profileName", &FBProfileElements::profileName).Field("profilePic", &FBProfileElements::profilePic);
}

void FBProfileElements::UpdateProfileInformation(std::string_view name, Sprite picture) {
    profileName->text = name;
    profilePic->sprite = picture;
}

void FBProfileElements::ResetProfileInformation() {
    profileName->text.clear();
    profilePic->sprite = {};
}

void FacebookButtonEnabler::Describe(Description<FacebookButtonEnabler>& type) {
    type.Field("facebookLogInBTN", &FacebookButtonEnabler::facebookLogInBTN);
}

void FacebookButtonEnabler::OnStart() {
    facebookLogInBTN->interactable = CurrentUser::main().currentLevel > 1;
}

void UserAvatar::Describe(Description<UserAvatar>& type) {
    type.Field("image", &UserAvatar::image)
        .Field("currentUser", &UserAvatar::currentUser)
        .Field("facebookUserID", &UserAvatar::facebookUserID)
        .Field("defaultPicture", &UserAvatar::defaultPicture);
}

std::string UserAvatar::id() const {
    // For the current user the id depends on being online, so it can change between ordering a
    // picture and its arrival.
    if (!currentUser) return facebookUserID;
    return Online::main && Online::main->IsOnline() ? CurrentUser::main().facebookID : Online::kOwnAvatar;
}

void UserAvatar::Refresh() {
    // Refreshing happens on every enable and every event, but the subscription must be made only
    // once. An image that is already set is kept.
    if (!std::exchange(refreshed_, true)) {
        if (!image) image = Require<Image>();
        ItemCounter::refresh.Add(*this, &UserAvatar::Refresh);
    }
    const Sprite picture = Online::main ? Online::main->GetOrOrderAvatar(id(), *this, &UserAvatar::Callback) : Sprite();
    // The default stands in until `Callback` brings the ordered picture, and stays when the scene
    // has no `Online`.
    image->sprite = picture ? picture : defaultPicture;
}

void UserAvatar::Callback(const std::string& arrived, Sprite picture) {
    // Pictures of other players, or one ordered under an id that no longer applies, are passed
    // over and the listening goes on.
    if (arrived != id()) return;
    if (Online::main) Online::main->onAvatarDownloaded.Remove(*this, &UserAvatar::Callback);
    if (image) image->sprite = picture;
}

}  // namespace lark
