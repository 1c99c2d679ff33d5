#pragma once

#include "core/localization_assistant.h"
#include "engine/render/owned_sprite.h"
#include "engine/scene/component.h"
#include "online/social/life_requests.h"

namespace lark {

class FriendUI;
class FriendsContainer;
class ReceiveLife;
class Text;

struct Friend {
    OwnedSprite profilePic;
    std::string id;
    std::string name;
    int currentLevel = 1;
    int currentLevelScore = 0;  ///< Kept, not shown.
    Handle<FriendUI> friendRow;
};

/// The friends panel: the lives that wait for an answer, and under them the friends, furthest first.
class FriendsManager final : public Component, public ILocalized {
public:
    static void Describe(Description<FriendsManager>& type);

    void AddFriend(OwnedSprite picture, std::string id, std::string name, int currentLevel, int currentLevelScore);
    void RemoveAllFriends();
    /// Forgets the entry at that place; its row stays.
    void RemoveFriend(int index);
    /// Forgets every entry of that id; their rows stay.
    void RemoveFriend(const std::string& id);
    const std::vector<Friend>& GetFriends() const { return friends; }

    std::vector<std::string> RequriedLocalizationKeys() const override { return {}; }
    void OnCreate() override;
    void OnEnable() override;
    /// Once closed, it is no longer found in the locator.
    void OnDisable() override;

    std::vector<Friend> friends;
    Handle<FriendUI> friendTemplate;
    Handle<Object> friendsContainer;
    std::vector<Sprite> randomSprite;  ///< Pictures that no row uses.
    Handle<FriendsContainer> cont;

private:
    /// In the present language.
    void ShowFriends();
};

}  // namespace lark
