/*
 * Builds the ranking of the selected level, row by row. Enabling the list stops an unfinished run
 * and starts a new one, which clears the old rows, waits until no players are being generated, and
 * ranks those with a score above zero. Each player's row is then filled by `Set`, which shows
 * either a crown or a number for the place.
 */
#include "online/social/leaderboard.h"

#include "core/content.h"
#include "core/utils.h"
#include "engine/scene/description.h"
#include "engine/ui/text.h"
#include "match3/session/level/level_design.h"
#include "online/account/online.h"
#include "online/account/widgets.h"
#include "profile/current_user.h"

namespace lark {
namespace {

constexpr float kSecondsBetweenRows = 0.1f;
// The names of the two rows among the templates of `Content`.
constexpr std::string_view kInviteRow = "InviteItem";
constexpr std::string_view kItemRow = "RankItem";

// Gives 0 when no level is selected.
int SelectedLevel() {
    return LevelDesign::selected ? LevelDesign::selected->number : 0;
}

// The result shares ownership of the users, so they live on even if the account layer drops them.
std::vector<std::shared_ptr<const User>> Ranking() {
    std::vector<std::shared_ptr<const User>> players;
    if (!LevelDesign::selected) return players;
    for (const auto& user : AccountLayer::current->players) {
        if (user->GetScore(SelectedLevel()) > 0) players.push_back(user);
    }
    // The sort is stable, so players with equal scores keep the order they have in the account
    // layer.
    std::ranges::stable_sort(players, std::greater{}, [](const auto& user) { return user->GetScore(SelectedLevel()); });
    return players;
}

}  // namespace

void LeaderboardItem::Describe(Description<LeaderboardItem>& type) {
    type.Field("crowns", &LeaderboardItem::crowns)
        .Field("placeLabel", &LeaderboardItem::placeLabel)
        .Field("avatar", &LeaderboardItem::avatar)
        .Field("scoreLabel", &LeaderboardItem::scoreLabel)
        .Field("nameLabel", &LeaderboardItem::nameLabel);
}

// May run only once on a row, as it destroys the crowns and the label that the place does not
// need. With three crowns, places 0 to 2 each keep their own crown, and place 3 loses them all and
// reads "4".
void LeaderboardItem::Set(const User& user, int place) {
    if (place < std::ssize(crowns)) {
        crowns[place]->SetActive(true);
        for (int i = 0; i < std::ssize(crowns); ++i) {
            if (i != place) crowns[i]->Destroy();
        }
        placeLabel->object().Destroy();
    } else {
        for (const Handle<Object>& crown : crowns) crown->Destroy();
        placeLabel->object().SetActive(true);
        placeLabel->text = std::to_string(place + 1);
    }
    avatar->facebookUserID = user.facebookID;
    avatar->Refresh();
    nameLabel->text = user.name;
    scoreLabel->text = std::to_string(user.GetScore(SelectedLevel()));
}

void Leaderboard::Describe(Description<Leaderboard>& /*type*/) {}

void Leaderboard::OnEnable() {
    // Without this, a list enabled again while its rows were still coming would be filled by two
    // sequences at once.
    StopSequences();
    StartSequence(Loading());
}

Sequence Leaderboard::Loading() {
    // The old rows go before the wait, so that they are not on show while players are generated.
    Utils::DestroyChilds(object());
    // A level scene opens on this list while its levels, and so the generated players, are still being made.
    co_await While([] { return Online::main && Online::main->IsGeneratingPlayers(); });
    // Held, as the players may be gathered anew while the rows come.
    const std::vector<std::shared_ptr<const User>> players = Ranking();
    const Object* invite = Content::GetPrefab(kInviteRow);
    const auto* item = Content::GetPrefab<LeaderboardItem>(kItemRow);
    // With nobody ranked or a template missing the list stays empty, without even the invitation.
    if (players.empty() || !invite || !item) co_return;

    Utils::Reset(invite->Instantiate(&object()).transform());
    // `place` counts from 0, as `Set` expects, and the invitation above takes no place.
    for (int place = 0; const auto& player : players) {
        LeaderboardItem& row = Instantiate(*item, &object());
        Utils::Reset(row.transform());
        row.Set(*player, place++);
        co_await RealSeconds(kSecondsBetweenRows);
    }
}

}  // namespace lark
