/*
 * A pearl follows the chain's colour only between press and unpress, through a subscription to
 * stack changes; under any rule but `MatchChainRule` it keeps its look.
 */
#include "match3/pieces/chips/pearl.h"

#include "app/project.h"
#include "match3/session/board/running_level.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/rules/match_chain_rule.h"

namespace lark {

void Pearl::OnPress() {
    IChip::OnPress();
    Project::onStackCountChanged.Add(*this, &Pearl::UpdateColor);
}

void Pearl::OnUnpress() {
    IChip::OnUnpress();
    Project::onStackCountChanged.Remove(*this);
    Repaint(ItemColor::Universal);
}

void Pearl::UpdateColor() {
    if (const auto* rule = RunningLevel::Rule().As<MatchChainRule>()) Repaint(rule->GetStackColor());
}

Sequence Pearl::Destroying() {
    // Ends the subscription, so a chain that changes during the clip cannot repaint it.
    OnUnpress();
    Perform("Destroying");
    co_await ClipEnd("Destroying");
}

}  // namespace lark
