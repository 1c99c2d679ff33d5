/*
 * Plays one of two clips at each turn and keeps the rule of that moment, so that the frame step
 * can turn the tray back once the rule is gone.
 */
#include "match3/pieces/boosters/ui/booster_tray.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/description.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_info.h"

namespace lark {

void BoosterTray::Describe(Description<BoosterTray>& type) {
    type.Field("showFirstRow", &BoosterTray::showFirstRow)
        .Field("showSecondRow", &BoosterTray::showSecondRow)
        .Field("sockets", &BoosterTray::sockets)
        .Field("firstRow", &BoosterTray::firstRow)
        .Action("Turn", &BoosterTray::Turn);
}

void BoosterTray::Turn() {
    isTurned_ = !isTurned_;
    turnedDuring_ = SessionInfo::current->rule;
    Require<ClipPlayer>().Play(isTurned_ ? showSecondRow : showFirstRow);
}

void BoosterTray::OnFrame() {
    // Turn clears `isTurned_` here, so the way back starts once and not again at each frame.
    if (isTurned_ && !turnedDuring_) Turn();
    // Under a row of buttons they would cost a draw call and show nothing.
    if (sockets && firstRow) sockets->SetActive(!firstRow->IsActiveSelf());
}

}  // namespace lark
