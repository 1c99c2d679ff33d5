#include "house/dialogue/actions/action_wait_next_move.h"

#include "house/dialogue/action_xml.h"
#include "house/dialogue/cells.h"
#include "house/dialogue/dialogue.h"
#include "house/dialogue/dialogue_helper.h"
#include "match3/session/board/running_level.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_info.h"

namespace lark::dialogue {
namespace {

constexpr float kPauseSeconds = 0.1f;
/// A board that has waited for this long is not about to move by itself.
constexpr float kIdleSeconds = 1;

/// Counts for how long the board has been waiting for the player.
float IdleAfterFrame(float seconds) {
    return RunningLevel::Mode() == PlayingMode::Wait ? seconds + Time::Delta() : 0;
}

/// A booster or a cascade may have changed the cells that the player is held to.
void OpenBoardIfStuck() {
    if (!Slot::interactive || !RunningLevel::Rule().FindAllowedMove().empty()) return;
    Log::Warning("The dialogue limits the player to \"{}\", where the board offers no move",
                 CellsToText(*Slot::interactive));
    Slot::interactive.reset();
    if (DialogueHelper* hand = ILiveContent::Find<DialogueHelper>()) hand->StartSequence(hand->Hide());
}

Sequence NextMove() {
    const int moves = SessionInfo::current->GetMovesCount();
    for (float idle = 0; SessionInfo::current->GetMovesCount() == moves; co_await NextFrame()) {
        const float before = std::exchange(idle, IdleAfterFrame(idle));
        if (before < kIdleSeconds && idle >= kIdleSeconds) OpenBoardIfStuck();
    }
}

/// A mix is paid for when it is over, by when the board may have done its falling.
Sequence BoardAtRest() {
    for (float idle = 0; RunningLevel::Mode() != PlayingMode::Gravity && idle < kIdleSeconds; co_await NextFrame()) {
        idle = IdleAfterFrame(idle);
    }
    co_await Until([] { return RunningLevel::Mode() == PlayingMode::Wait; });
}

}  // namespace

void ActionWaitNextMove::Serialize(pugi::xml_node element) const {
    action_xml::Write(element, "skip", skipMatching);
}

void ActionWaitNextMove::Deserialize(pugi::xml_node element) {
    action_xml::Read(element, "skip", skipMatching);
}

Sequence ActionWaitNextMove::Logic() {
    dialogue->isWaitingForMove = true;
    co_await NextMove();
    dialogue->isWaitingForMove = false;
    if (!skipMatching) co_await BoardAtRest();
    co_await Seconds(kPauseSeconds);
}

}  // namespace lark::dialogue
