/*
 * Runs two kinds of rows on the friends panel: one for a friend, and one for a life request that
 * waits for an answer. When a friend's row is enabled it waits, lists the requests, and adds a
 * `ReceiveLife` row for those its friend sent. That row carries the request's id, and its handlers
 * answer through `life_requests`, which also keeps the day's limit on gifts.
 */
#include "online/social/friend_rows.h"

#include "core/locator.h"
#include "economy/lives/lives_manager.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/sequence/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/account/service_calls.h"
#include "online/social/friend_notice.h"
#include "online/social/friends_manager.h"
#include "online/social/life_requests.h"

namespace lark {
namespace {

/// Friends arrive one by one, and each row reads once they have.
constexpr float kReadDelaySeconds = 0.5f;

// `fromLevel` is the lowest level that earns the title. The table below must run from high to low
// and end at 1, since the search takes the first entry that fits.
struct Rank {
    int fromLevel;
    std::string_view title;
};

// The same in every language.
constexpr Rank kRanks[] = {
    {86, "Legendary Designer"}, {66, "Heroic Designer"}, {46, "Star Designer"}, {26, "Senior Designer"},
    {16, "Mid Designer"},       {6, "Intern Designer"},  {1, "Noob Designer"},
};

}  // namespace

void FriendUI::Describe(Description<FriendUI>& type) {
    type.Field("profilePic", &FriendUI::profilePic)
        .Field("friendName", &FriendUI::friendName)
        .Field("level", &FriendUI::level)
        .Field("score", &FriendUI::score)
        .Field("GiftsTemplate", &FriendUI::GiftsTemplate)
        .Field("RequestTemplate", &FriendUI::RequestTemplate)
        .Field("ComeBackLaterTemplate", &FriendUI::ComeBackLaterTemplate)
        .Action("SendPowerUp", &FriendUI::SendPowerUp)
        .Action("RequestGift", &FriendUI::RequestGift);
}

// Levels below 1 are treated as 1, so the last entry fits at the latest and the search result can
// be dereferenced without a check. Level 47 passes over 86 and 66 and stops at 46, "Star
// Designer"; level 0 becomes 1 and gives "Noob Designer".
std::string_view FriendUI::RankTitle(int level) {
    return std::ranges::find_if(kRanks, [&](const Rank& rank) { return std::max(level, 1) >= rank.fromLevel; })->title;
}

// `Give` is false only once the day's gifts are used up, which is what the notice tells the
// player.
void FriendUI::SendPowerUp() {
    if (!life_requests::Give(friendid)) FriendNotice::Show(ComeBackLaterTemplate);
}

void FriendUI::RequestGift() {
    life_requests::AskFor(friendid);
}

void FriendUI::OnEnable() {
    StartSequence(ReadRequests());
}

// `friendid` is compared after both waits, by which time `AddFriend` has filled it in on the new
// row.
Sequence FriendUI::ReadRequests() {
    co_await RealSeconds(kReadDelaySeconds);
    for (const life_requests::Request& request : co_await life_requests::List()) {
        if (request.senderId == friendid) AddRequest(request);
    }
}

void FriendUI::AddRequest(const life_requests::Request& request) {
    // Leaving here does not settle the request, so a later read can list it again.
    auto* panel = Scenes::Find<FriendsManager>();
    if (!panel || !panel->friendsContainer || !panel->friendsContainer->parent()) return;
    // Under the rows of the friends, to scroll with them.
    Object& rows = *panel->friendsContainer->parent();
    // Every enabling starts another read, so the same request can come here again. Its id tells
    // whether a row already stands for it.
    for (const Object& row : rows.children()) {
        if (const auto* shown = row.Get<ReceiveLife>(); shown && shown->ObjectID == request.id) return;
    }
    const bool isGift = request.kind == life_requests::Request::Kind::Gift;
    ReceiveLife& row = Instantiate(isGift ? *GiftsTemplate : *RequestTemplate, &rows);
    // Each new row goes to the top, so requests A and then B end up as B, A.
    row.object().SetSiblingIndex(0);
    row.ObjectID = request.id;
    // A gift's row keeps an empty `friendid`, and `OnStart` takes that as the sign that there is
    // no sender's picture to fetch.
    if (!isGift) row.friendid = request.senderId;
    row.FriendName->text = request.senderName;
}

void ReceiveLife::Describe(Description<ReceiveLife>& type) {
    type.Field("FriendName", &ReceiveLife::FriendName)
        .Field("MaxLivesNotification", &ReceiveLife::MaxLivesNotification)
        .Field("FriendImage", &ReceiveLife::FriendImage)
        .Field("ComeBackLaterTemplate", &ReceiveLife::ComeBackLaterTemplate)
        .Action("ReceiveLifeFromFriend", &ReceiveLife::ReceiveLifeFromFriend)
        .Action("SendLifeToFriend", &ReceiveLife::SendLifeToFriend)
        .Action("DeclineLife", &ReceiveLife::DeclineLife);
}

void ReceiveLife::ReceiveLifeFromFriend() {
    auto* lives = Locator::Get<LivesManager>();
    if (!lives) return;
    // With full lives the gift is not settled, so it stays on the network and can be taken later.
    if (lives->HasMaxLives()) return FriendNotice::Show(MaxLivesNotification);
    // In this order the note and the life are stored by one flush.
    life_requests::Settle(ObjectID);
    lives->GiveOneLife();
}

// True means that the day's count had room and the sending has begun; the network's reply comes
// later and is only logged.
bool ReceiveLife::SendLife() {
    if (life_requests::Give(friendid)) return true;
    FriendNotice::Show(ComeBackLaterTemplate);
    return false;
}

void ReceiveLife::SendLifeToFriend() {
    // At the day's limit the plea stays, to be answered tomorrow.
    if (SendLife()) life_requests::Settle(ObjectID);
}

void ReceiveLife::OnStart() {
    if (!friendid.empty()) StartSequence(ShowSender());
}

Sequence ReceiveLife::ShowSender() {
    // The member owns the picture while the image shows its sprite. Without a picture, an empty
    // sprite replaces whatever the template had.
    picture_ = co_await DownloadPicture(friendid);
    FriendImage->sprite = picture_ ? picture_.sprite() : Sprite{};
}

// Settles the request without giving a life or using up one of the day's gifts.
void ReceiveLife::DeclineLife() {
    life_requests::Settle(ObjectID);
}

}  // namespace lark
