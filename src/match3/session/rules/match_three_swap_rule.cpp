/*
 * Answers each playing mode that the session enters, and picks colours for new chips. Entering
 * Wait closes the tally of groups and mixes in `matchTrick` and starts the hint's countdown;
 * entering Matching searches the whole board and clears what it finds. Gravity plays the cue for a
 * mix made earlier. The tally and the mix flag are filled by the swapping and matching code and
 * reset here, so both must be read before they are cleared.
 */
#include "match3/session/rules/match_three_swap_rule.h"

#include "core/collections.h"
#include "engine/scene/description.h"
#include "match3/session/flow/feedback.h"
#include "match3/session/flow/session_info.h"
#include "platform/random.h"

namespace lark {
namespace {

constexpr int kMultimatchGroups = 6;
constexpr int kMegamatchGroups = 10;

}  // namespace

void MatchThreeSwapRule::Describe(Description<MatchThreeSwapRule>& type) {
    type.Base<LevelRule>()
        .Field("combinations", &MatchThreeSwapRule::combinations)
        .Field("bombMixes", &MatchThreeSwapRule::bombMixes)
        .Field("squares", &MatchThreeSwapRule::squares)
        .Field("oneChipsSwaps", &MatchThreeSwapRule::oneChipsSwaps)
        .Field("swapOnlyInWaitMode", &MatchThreeSwapRule::swapOnlyInWaitMode)
        .Field("swap_duration", &MatchThreeSwapRule::swap_duration)
        .Field("hint_delay", &MatchThreeSwapRule::hint_delay);
}

Sequence MatchThreeSwapRule::SessionModes(PlayingMode mode) {
    if (mode == PlayingMode::Wait) {
        BeginWaiting();
    } else if (mode == PlayingMode::Matching) {
        if (std::vector<Solution> found = FindSolutions(); !found.empty()) co_await MatchSolutions(std::move(found));
    } else if (mode == PlayingMode::Gravity) {
        co_await NextFrame();
        if (std::exchange(mixTrick, false)) Feedback::Play("Mix");
    }
}

void MatchThreeSwapRule::BeginWaiting() {
    // Each group hit and each mix adds one: 5 play nothing, 6 to 9 play Multimatch, and 10 or more
    // play Megamatch alone.
    if (matchTrick >= kMultimatchGroups) Feedback::Play(matchTrick >= kMegamatchGroups ? "Megamatch" : "Multimatch");
    matchTrick = 0;
    if (hint_delay > 0) StartSequence(ShowHint());
}

Sequence MatchThreeSwapRule::ShowHint() {
    // A dialogue that leads the player's hand, or turned hints off, has the board to itself until the next Wait.
    if (Slot::interactive || !SessionInfo::current->settings.showHints) co_return;
    for (const double showTime = Time::Now() + hint_delay; Time::Now() < showTime; co_await NextFrame()) {
        if (GetMode() != PlayingMode::Wait) co_return;
    }

    // Looked up after the delay, so the hint fits the board as it is now.
    const std::vector<Move> moves = FindMoves();
    if (moves.empty()) co_return;
    const Move hint = Utils::GetRandom(moves);
    for (ISlotContent& piece : Alive(hint.solution.contents)) piece.Flashing();
}

LevelRule::Colors MatchThreeSwapRule::ColorGeneration(const Colors& colors, const NearColors& nears,
                                                      GenerationType type) {
    const bool avoidsPairs = type == GenerationType::AllUnkonwn || type == GenerationType::EvenFinal;
    Colors allowed = colors;
    // A colour goes if a straight neighbour has it and, unless pairs are avoided, the opposite
    // neighbour has it too. With red on the left only, red is dropped when avoiding pairs and kept
    // otherwise; with red on both sides it is dropped either way.
    std::erase_if(allowed, [&](ItemColor color) {
        const auto matchesOn = [&](Side side) {
            const auto near = nears.find(side);
            return near != nears.end() && ItemColorUtils::IsMatchWith(near->second, color);
        };
        return Utils::Contains(Utils::straightSides, [&](Side side) {
            return matchesOn(side) && (avoidsPairs || matchesOn(Utils::MirrorSide(side)));
        });
    });
    // Avoiding pairs returns the whole remaining list, which may be empty. Otherwise one colour is
    // drawn, from the full list if none remained; an empty input leaves before the draw.
    if (avoidsPairs || colors.empty()) return allowed;
    return {Utils::GetRandom(allowed.empty() ? colors : allowed)};
}

}  // namespace lark
