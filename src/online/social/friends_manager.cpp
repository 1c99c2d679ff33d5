/*
 * Keeps the friends and their rows in one order, highest level first. `AddFriend` makes a row and
 * puts it at the same place among its siblings as its entry takes in `friends`. `ShowFriends` then
 * renews the count and the titles, as it also does on enabling and after the panel is emptied.
 */
#include "online/social/friends_manager.h"

#include "app/pages/tutorial_offer.h"
#include "core/locator.h"
#include "core/utils.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/social/friend_rows.h"
#include "online/social/friends_container.h"

namespace lark {
void FriendsManager::Describe(Description<FriendsManager>& type) {
    type.Field("friendTemplate", &FriendsManager::friendTemplate)
        .Field("friendsContainer", &FriendsManager::friendsContainer)
        .Field("randomSprite", &FriendsManager::randomSprite)
        .Field("cont", &FriendsManager::cont)
        .Action("RemoveAllFriends", &FriendsManager::RemoveAllFriends)
        .Action("RemoveFriend", static_cast<void (FriendsManager::*)(int)>(&FriendsManager::RemoveFriend));
}

void FriendsManager::OnCreate() {
    Locator::Add(*this);
}

void FriendsManager::OnDisable() {
    Locator::Remove(*this);
}

void FriendsManager::OnEnable() {
    ShowFriends();
}

void FriendsManager::AddFriend(OwnedSprite picture, std::string id, std::string name, int currentLevel,
                               int currentLevelScore) {
    Friend entry{std::move(picture), std::move(id), std::move(name), currentLevel, currentLevelScore, {}};
    FriendUI& row = Instantiate(*friendTemplate, friendsContainer.get());
    // Without a picture the row keeps the one from its template.
    if (entry.profilePic) row.profilePic->sprite = entry.profilePic.sprite();
    row.friendName->text = entry.name;
    row.level->text = fmt::format("# {} -", entry.currentLevel);
    row.friendid = entry.id;
    entry.friendRow = row;

    // Finds the first entry with a lower level, so equal levels stay in order of arrival. Into 30,
    // 20, 20, 10 a new 20 goes at index 3.
    const auto place = std::ranges::upper_bound(friends, entry.currentLevel, std::greater{}, &Friend::currentLevel);
    // The index is taken before the insertion, which may move the vector's storage and make
    // `place` invalid.
    row.object().SetSiblingIndex(static_cast<int>(place - friends.begin()));
    friends.insert(place, std::move(entry));
    ShowFriends();
}

void FriendsManager::RemoveAllFriends() {
    Utils::DestroyChilds(*friendsContainer);
    // The next player to sign in here would be offered this one's lives.
    if (Object* rows = friendsContainer->parent()) {
        for (Object& row : rows->children()) {
            // `friendsContainer` is itself among these children, so only the rows of requests are
            // picked out.
            if (row.Get<ReceiveLife>()) row.Destroy();
        }
    }
    // Cleared before `ShowFriends`, which would otherwise reach through the handles of rows just
    // destroyed.
    friends.clear();
    ShowFriends();
}

void FriendsManager::RemoveFriend(int index) {
    // An index outside the list is ignored. `std::ssize` is signed, so the comparison with an
    // `int` holds no surprise.
    if (index < 0 || index >= std::ssize(friends)) return;
    friends.erase(friends.begin() + index);
}

void FriendsManager::RemoveFriend(const std::string& id) {
    std::erase_if(friends, [&](const Friend& entry) { return entry.id == id; });
}

void FriendsManager::ShowFriends() {
    cont->Show();
    for (const Friend& entry : friends) entry.friendRow->score->text = FriendUI::RankTitle(entry.currentLevel);
}

}  // namespace lark
