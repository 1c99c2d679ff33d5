#include "tool/play/pupil.h"

#include "house/dialogue/actions/action_say.h"
#include "house/dialogue/dialogue.h"
#include "house/dialogue/dialogue_helper.h"
#include "house/dialogue/speech_bubble.h"
#include "match3/session/board/running_level.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/rules/match_chain_rule.h"
#include "match3/session/rules/match_click_rule.h"
#include "match3/session/rules/match_three_swap_rule.h"
#include "tool/play/finger.h"

namespace lark::tool {
namespace {

using namespace dialogue;

constexpr float kSecondsPerLook = 0.4f;

/// One cell is a tap.
Sequence Trace(std::vector<int2> path) {
    if (path.empty()) co_return;
    Finger finger(path.front().ToVector() + 0.5f);
    for (const int2 cell : path) {
        co_await NextFrame();
        finger.MoveTo(cell.ToVector() + 0.5f);
    }
    co_await NextFrame();
}

bool IsOpen(int2 cell) {
    return Slot::all.Find(cell)->IsInteractive();
}

/// A move that touches only cells that the dialogue lets the player touch, as the path of the finger; empty when
/// there is none.
std::vector<int2> AllowedMove() {
    LevelRule& rule = RunningLevel::Rule();
    if (const auto* swaps = rule.As<MatchThreeSwapRule>()) {
        for (const MatchThreeSwapRule::Move& move : swaps->FindMoves()) {
            if (IsOpen(move.from) && IsOpen(move.to)) return {move.from, move.to};
        }
    } else if (rule.Is<MatchClickRule>()) {
        for (Slot& slot : Slot::allActive) {
            const bool isBomb = slot.FreeChip() && slot.chip()->bomb();
            if (slot.IsInteractive() && (isBomb || MatchClickRule::Matcher({}, slot).size() >= 2))
                return {slot.position};
        }
    } else if (rule.Is<MatchChainRule>()) {
        for (Slot& first : Slot::allActive) {
            if (!MatchChainRule::CanFollow({}, first)) continue;
            for (const Side side : {Side::Right, Side::Top}) {
                if (first[side] && MatchChainRule::CanFollow({first}, *first[side])) {
                    return {first.position, first[side]->position};
                }
            }
        }
    }
    return {};
}

/// The hand's, if it shows one.
std::vector<int2> AskedMove() {
    const DialogueHelper* hand = ILiveContent::Find<DialogueHelper>();
    return hand && !hand->slots.empty() ? hand->slots : AllowedMove();
}

/// Whether the dialogue has begun its steps: it hands each action the dialogue as it begins them, and drops them all
/// once it has ended.
bool IsStepping(const Dialogue& dialogue) {
    return !dialogue.actions.empty() && dialogue.actions.front()->dialogue;
}

Sequence MakeOneMove(const Autoplayer* player, AIPlayer::Selector selector) {
    const int moves = SessionInfo::current->GetMovesCount();
    Running play = RunningLevel::Rule().StartSequence(player->Play(selector));
    co_await While([&] { return SessionInfo::current->GetMovesCount() == moves; });
    play.Stop();
}

}  // namespace

bool IsDialogueRunning() {
    return ILiveContent::Contains<Dialogue>();
}

Sequence FollowDialogue(std::shared_ptr<const Autoplayer> player, AIPlayer::Selector selector) {
    // The moves left when the pupil last made the move that the board's limits ask for: it makes that move once, and
    // waits for the dialogue to close the board before it takes the next limits as a new request.
    std::optional<int> askedAt;
    for (const Handle<Dialogue> dialogue = ILiveContent::Find<Dialogue>(); dialogue;
         co_await Seconds(kSecondsPerLook)) {
        const int moves = SessionInfo::current->GetMovesCount();
        const auto& limits = Slot::interactive;
        if (const Handle<SpeechBubble> bubble = ActionSay::bubble; bubble && bubble->object().IsActive()) {
            const area& board = SessionInfo::current->activeArea();
            if (!bubble->clicked) co_await Trace({board.position});
        } else if (limits && limits->empty()) {
            askedAt.reset();
        } else if (IsStepping(*dialogue) && RunningLevel::Mode() == PlayingMode::Wait) {
            if (!limits) {
                co_await MakeOneMove(player.get(), selector);
            } else if (askedAt.value_or(moves) == moves) {
                askedAt = moves;
                co_await Trace(AskedMove());
            }
        }
    }
}

}  // namespace lark::tool
