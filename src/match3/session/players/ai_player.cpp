#include "match3/session/players/ai_player.h"

#include "app/pages/question.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/goals/level_goal.h"
#include "match3/session/players/match_click_ai_player.h"
#include "match3/session/players/match_three_swap_ai_player.h"

namespace lark {

namespace {

// The kinds of player are written out here: a plain class has no registry of the types that derive from it.
std::vector<std::unique_ptr<AIPlayer>> EveryKind() {
    std::vector<std::unique_ptr<AIPlayer>> kinds;
    kinds.push_back(std::make_unique<MatchThreeSwapAIPlayer>());
    kinds.push_back(std::make_unique<MatchClickAIPlayer>());
    return kinds;
}

}  // namespace

const std::vector<std::unique_ptr<AIPlayer>> AIPlayer::players = EveryKind();

std::unique_ptr<AIPlayer> AIPlayer::Create(const SessionInfo& session) {
    for (const std::unique_ptr<AIPlayer>& player : players) {
        if (player->IsSuitableFor(session)) return player->New();
    }
    return nullptr;
}

SequenceOf<std::optional<AIPlayer::Selector>> AIPlayer::ChooseSelector() {
    const int answer = co_await Question::Answer("AI", "How to select the move?", {"Best of avaliale", "Randomly"});
    if (answer == 0) co_return Selector::Best;
    if (answer == 1) co_return Selector::Random;
    co_return std::nullopt;
}

int AIPlayer::Assess(Slot& slot) {
    int value = 0;
    for (ILevelGoal& goal : Alive(SessionInfo::current->goals)) {
        if (!goal.IsComplete()) value += goal.GetAssess(slot);
    }
    return value;
}

int AIPlayer::Assess(const std::vector<Handle<Slot>>& slots) {
    int value = 0;
    for (Slot& slot : Alive(slots)) value += Assess(slot);
    return value;
}

}  // namespace lark
