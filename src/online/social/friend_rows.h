#pragma once

#include "engine/render/owned_sprite.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "online/social/life_requests.h"

namespace lark {

class FriendNotice;
class Image;
class ReceiveLife;
class Text;

/// A friend's row.
class FriendUI final : public Component {
public:
    static void Describe(Description<FriendUI>& type);
    /// The phrase of the title that a level earns.
    static std::string_view RankTitle(int level);

    void SendPowerUp();
    void RequestGift();
    /// Reads the lives that wait for an answer, a moment after it is shown.
    void OnEnable() override;

    Handle<Image> profilePic;
    Handle<Text> friendName;
    Handle<Text> level;
    Handle<Text> score;  ///< Shows the title.
    std::string friendid;
    /// The rows of a life from this friend, and of a plea.
    Handle<ReceiveLife> GiftsTemplate;
    Handle<ReceiveLife> RequestTemplate;
    Handle<FriendNotice> ComeBackLaterTemplate;

private:
    Sequence ReadRequests();
    /// The row of a request from this friend, unless one is on the panel already: two would give two lives.
    void AddRequest(const life_requests::Request& request);
};

/// The row of a life that a friend has sent, or asks for. Its buttons take it away in the scene data.
class ReceiveLife final : public Component {
public:
    static void Describe(Description<ReceiveLife>& type);

    void ReceiveLifeFromFriend();
    /// A life to the one who asks, within the day's limit. Gives whether it went.
    bool SendLife();
    void SendLifeToFriend();
    void DeclineLife();
    void OnStart() override;

    Handle<Text> FriendName;
    std::string ObjectID;
    Handle<FriendNotice> MaxLivesNotification;
    Handle<Image> FriendImage;
    std::string friendid;
    Handle<FriendNotice> ComeBackLaterTemplate;

private:
    /// The picture of the one who asks.
    Sequence ShowSender();

    OwnedSprite picture_;
};

}  // namespace lark
