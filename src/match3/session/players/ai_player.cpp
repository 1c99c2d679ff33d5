#include "match3/session/players/ai_player.h"

#include "app/pages/question.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/goals/level_goal.h"
#include "match3/session/players/match_click_ai_player.h"
#include "match3/session/players/match_three_swap_ai_player.h"

namespace lark {

const AIPlayer* AIPlayer::Create(const SessionInfo& session) {
    static const MatchThreeSwapAIPlayer kSwapPlayer;
    static const MatchClickAIPlayer kClickPlayer;
    for (const AIPlayer* player : std::array<const AIPlayer*, 2>{&kSwapPlayer, &kClickPlayer}) {
        if (player->IsSuitableFor(session)) return player;
    }
    return nullptr;
}

Sequence AIPlayer::Work() const {
    const int answer = co_await Question::Answer("AI", "How to select the move?", {"Best of avaliale", "Randomly"});
    if (answer == 0 || answer == 1) co_await Play(answer == 0 ? Selector::Best : Selector::Random);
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
