/*
 * Plays the tap rule by itself: it asks once how to choose, then waits for the board, taps a cell
 * of a matching area and pauses, until the rule is gone.
 */
#include "match3/session/players/match_click_ai_player.h"

#include "core/collections.h"
#include "match3/session/board/running_level.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/rules/match_click_rule.h"

namespace lark {

bool MatchClickAIPlayer::IsSuitableFor(const SessionInfo& session) const {
    return session.rule && session.rule->Is<MatchClickRule>();
}

Sequence MatchClickAIPlayer::Work(SessionInfo& /*session*/) const {
    const std::optional<Selector> selector = co_await ChooseSelector();
    if (!selector) co_return;
    const Handle rule(RunningLevel::Rule().As<MatchClickRule>());
    const auto isWaiting = [rule] { return rule && rule->GetMode() == PlayingMode::Wait; };
    while (rule) {
        co_await Until(isWaiting);
        Slot* const cell = ChooseCell(*selector);
        if (!cell) {
            co_await NextFrame();
            continue;
        }
        rule->StartSequence(rule->Match(cell));
        // Waits for the board to leave its waiting mode, so that the same move is not started
        // twice.
        co_await While(isWaiting);
        co_await Seconds(kSecondsAfterMove);
    }
}

Slot* MatchClickAIPlayer::ChooseCell(Selector selector) {
    const std::vector<AreaRules::Slots> areas = MatchClickRule::FindMoves();
    if (areas.empty()) return nullptr;

    const auto worth = [](const AreaRules::Slots& area) { return Assess(area); };
    // First an area is chosen, then a random cell in it. With areas worth 2 and 7, Best takes the
    // second, while Random may take either.
    return Utils::GetRandom(selector == Selector::Best ? Utils::GetMax(areas, worth) : Utils::GetRandom(areas)).get();
}

}  // namespace lark
