#include "online/social/leaderboard.h"

#include "core/utils.h"
#include "engine/scene/description.h"
#include "engine/ui/text.h"
#include "house/rooms/header/hud_element.h"
#include "match3/session/level/level_design.h"
#include "online/account/widgets.h"
#include "profile/current_user.h"

namespace lark {
namespace {

constexpr float kSecondsBetweenRows = 0.1f;

std::vector<LeaderboardItem::Entry> Ranking() {
    std::vector<LeaderboardItem::Entry> entries;
    if (!LevelDesign::selected) return entries;
    for (const User* user : AccountLayer::current->players()) {
        const int score = user->GetScore(LevelDesign::selected->number);
        if (score > 0) entries.push_back({user->facebookID, user->name, score, user == &CurrentUser::main()});
    }
    std::ranges::stable_sort(entries, std::greater{}, &LeaderboardItem::Entry::score);
    return entries;
}

}  // namespace

void LeaderboardItem::Describe(Description<LeaderboardItem>& type) {
    type.Field("crowns", &LeaderboardItem::crowns)
        .Field("placeLabel", &LeaderboardItem::placeLabel)
        .Field("avatar", &LeaderboardItem::avatar)
        .Field("scoreLabel", &LeaderboardItem::scoreLabel)
        .Field("nameLabel", &LeaderboardItem::nameLabel)
        .Field("ownMark", &LeaderboardItem::ownMark);
}

void LeaderboardItem::Set(const Entry& entry, int place) {
    for (int i = 0; i < std::ssize(crowns); ++i) crowns[i]->SetActive(i == place);
    placeLabel->object().SetActive(place >= std::ssize(crowns));
    placeLabel->text = std::to_string(place + 1);
    avatar->Show(entry.facebookID);
    nameLabel->text = entry.isCurrentUser && entry.name.empty() ? Phrase("leaderboard/you") : entry.name;
    scoreLabel->text = std::to_string(entry.score);
    ownMark->SetActive(entry.isCurrentUser);
}

void Leaderboard::Describe(Description<Leaderboard>& type) {
    type.Field("inviteTemplate", &Leaderboard::inviteTemplate)
        .Field("itemTemplate", &Leaderboard::itemTemplate)
        .Field("backing", &Leaderboard::backing);
}

void Leaderboard::OnCreate() {
    AccountLayer::current->onPlayersChanged.Add(*this, &Leaderboard::Rebuild);
}

void Leaderboard::Rebuild() {
    StopSequences();
    if (object().IsActive()) StartSequence(Loading());
}

Sequence Leaderboard::Loading() {
    Utils::DestroyChilds(object());
    const std::vector<LeaderboardItem::Entry> entries = Ranking();
    HudElement::SetShown(backing, !entries.empty());
    if (entries.empty()) co_return;

    Utils::Reset(inviteTemplate->Instantiate(&object()).transform());
    for (int place = 0; const auto& entry : entries) {
        Instantiate(*itemTemplate, &object()).Set(entry, place++);
        co_await RealSeconds(kSecondsBetweenRows);
    }
}

}  // namespace lark
