/*
 * Scores a point and waits one frame, so its clip does not hold back gravity.
 */
#include "match3/pieces/chips/simple_chip.h"

#include "match3/session/flow/session_info.h"

namespace lark {

Sequence SimpleChip::Destroying() {
    SessionInfo::current->AddScorePoint(1);
    Perform("Destroying");
    co_await NextFrame();
}

}  // namespace lark
