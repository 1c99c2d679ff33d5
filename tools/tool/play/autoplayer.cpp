/*
 * Plays swap and tap levels by itself: a player first checks that the session's rule is of its
 * kind, then makes moves as a sequence. Swaps go to the inherited loop, while taps run in a loop
 * of their own that follows the rule's mode.
 */
#include "tool/play/autoplayer.h"

#include "core/collections.h"
#include "match3/session/board/running_level.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/players/match_three_swap_ai_player.h"
#include "match3/session/rules/match_click_rule.h"
#include "match3/session/rules/match_three_swap_rule.h"

namespace lark::tool {

bool SwapPlayer::IsSuitableFor(const SessionInfo& session) const {
    return session.rule && session.rule->Is<MatchThreeSwapRule>();
}

Sequence SwapPlayer::Play(Selector selector) const {
    return PlaySwaps(selector, +[](Slot& slot) { return Assess(slot); }, kSecondsAfterMove);
}

bool TapPlayer::IsSuitableFor(const SessionInfo& session) const {
    return session.rule && session.rule->Is<MatchClickRule>();
}

Sequence TapPlayer::Play(Selector selector) const {
    const auto worth = [](const AreaRules::Slots& area) { return Assess(area); };
    const Handle rule(RunningLevel::Rule().As<MatchClickRule>());
    const auto isWaiting = [rule] { return rule && rule->GetMode() == PlayingMode::Wait; };
    while (rule) {
        co_await Until(isWaiting);
        const std::vector<AreaRules::Slots> areas = MatchClickRule::FindMoves();
        if (areas.empty()) {
            // The board may still be in the waiting mode, so the next look is put off by a frame.
            co_await NextFrame();
            continue;
        }
        const AreaRules::Slots& area =
            selector == Selector::Best ? Utils::GetMax(areas, worth) : Utils::GetRandom(areas);
        // Even `Best` ranks only the areas: the slot tapped within one is random.
        rule->StartSequence(rule->Match(Utils::GetRandom(area)));
        co_await While(isWaiting);
        co_await Seconds(kSecondsAfterMove);
    }
}

}  // namespace lark::tool
