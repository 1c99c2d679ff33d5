#include "tool/play/pupil.h"

#include "house/dialogue/actions/action_say.h"
#include "house/dialogue/dialogue.h"
#include "house/dialogue/dialogue_helper.h"
#include "house/dialogue/speech_bubble.h"
#include "match3/session/board/running_level.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_info.h"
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

/// The hand's, if it shows one.
std::vector<int2> AskedMove() {
    const DialogueHelper* hand = ILiveContent::Find<DialogueHelper>();
    return hand && !hand->slots.empty() ? hand->slots : RunningLevel::Rule().FindAllowedMove();
}

Sequence MakeOneMove(const AIPlayer* player, AIPlayer::Selector selector) {
    const int moves = SessionInfo::current->GetMovesCount();
    Running play = RunningLevel::Rule().StartSequence(player->Play(selector));
    co_await While([&] { return SessionInfo::current->GetMovesCount() == moves; });
    play.Stop();
}

}  // namespace

bool IsDialogueRunning() {
    return ILiveContent::Contains<Dialogue>();
}

Sequence FollowDialogue(std::shared_ptr<const AIPlayer> player, AIPlayer::Selector selector) {
    for (const Handle<Dialogue> dialogue = ILiveContent::Find<Dialogue>(); dialogue;
         co_await Seconds(kSecondsPerLook)) {
        if (const Handle<SpeechBubble> bubble = ActionSay::bubble; bubble && bubble->object().IsActive()) {
            const area& board = SessionInfo::current->activeArea();
            if (!bubble->clicked) co_await Trace({board.position});
        } else if (dialogue->isWaitingForMove && RunningLevel::Mode() == PlayingMode::Wait) {
            co_await (Slot::interactive ? Trace(AskedMove()) : MakeOneMove(player.get(), selector));
        }
    }
}

}  // namespace lark::tool
