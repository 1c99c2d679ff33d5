/*
 * Picks the automatic player that suits a session and gives players their shared tools: the
 * question about how to choose, and the worth of cells to the open goals.
 */
#include "match3/session/players/ai_player.h"

#include "app/pages/question.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/goals/level_goal.h"

namespace lark {

std::unique_ptr<AIPlayer> AIPlayer::Create(const SessionInfo& session) {
    const std::vector<Utils::PlainType<AIPlayer>> types = Utils::FindInheritorTypes<AIPlayer>();
    if (players.empty()) {
        for (const Utils::PlainType<AIPlayer>& type : types) players.push_back(type.create());
    }
    // The kept players only answer whether they suit; the caller gets a fresh one. Index `i` joins
    // both lists, so they must keep the same order.
    for (size_t i = 0; i < players.size(); ++i) {
        if (players[i]->IsSuitableFor(session)) return types.at(i).create();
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
    // Completed goals add nothing: an open goal giving 3 and a completed one giving 5 make 3.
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
