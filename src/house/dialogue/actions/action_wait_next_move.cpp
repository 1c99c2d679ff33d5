/*
 * Holds the script until the session's move count changes and, unless `skipMatching` is set, until
 * the board has settled.
 */
#include "house/dialogue/actions/action_wait_next_move.h"

#include "house/dialogue/action_xml.h"
#include "match3/session/board/running_level.h"
#include "match3/session/flow/session_info.h"

namespace lark::dialogue {
namespace {

constexpr float kPauseSeconds = 0.1f;

}  // namespace

void ActionWaitNextMove::Serialize(pugi::xml_node element) const {
    action_xml::Write(element, "skip", skipMatching);
}

void ActionWaitNextMove::Deserialize(pugi::xml_node element) {
    action_xml::Read(element, "skip", skipMatching);
}

Sequence ActionWaitNextMove::Logic() {
    const int moves = SessionInfo::current->GetMovesCount();
    co_await Until([&] { return SessionInfo::current->GetMovesCount() != moves; });
    if (!skipMatching) {
        // The fall has to be seen first: the mode may still be Wait just after the move, and
        // waiting for Wait alone would then end too early.
        co_await Until([] { return RunningLevel::Mode() == PlayingMode::Gravity; });
        co_await Until([] { return RunningLevel::Mode() == PlayingMode::Wait; });
    }
    co_await Seconds(kPauseSeconds);
}

}  // namespace lark::dialogue
