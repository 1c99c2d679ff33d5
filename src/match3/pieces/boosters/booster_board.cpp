/*
 * Answers which cells a booster may act on, and carries out the steps boosters share: ageing the
 * pieces, waking the rule and aiming strikes. The cell lists are taken afresh from the active
 * slots at each call, so a caller that keeps one across a wait holds handles to cells that may
 * have changed since.
 */
#include "match3/pieces/boosters/booster_board.h"

#include "core/object_tag.h"
#include "match3/pieces/blocks/safe_box_blocker.h"
#include "match3/pieces/effects/strike_effect.h"
#include "match3/session/board/running_level.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/view/game_camera.h"

namespace lark::booster_board {
namespace {

bool IsColored(const Slot& slot) {
    return ItemColorUtils::IsPhysicalColor(slot.color());
}

}  // namespace

Slots ColoredSlots() {
    return Slot::allActive.Where(IsColored);
}

Slots FreeColoredSlots() {
    return Slot::allActive.Where([](const Slot& slot) { return !slot.block && IsColored(slot); });
}

Slots BlowTargets() {
    return Slot::allActive.Where(
        [](const Slot& slot) { return IsColored(slot) || (slot.block && slot.block->Is<SafeBoxBlocker>()); });
}

std::optional<Vec2> TrayPoint() {
    const Object* marker = ObjectTag::GetFirst("BottomDeep");
    if (!marker) return std::nullopt;
    return GameCamera::main->WorldPointOf(*marker);
}

void RaiseMatchDate() {
    ++RunningLevel::Rule().matchDate;
}

void StartMatching() {
    // From any other mode the rule goes on to its matches by itself.
    if (RunningLevel::Mode() == PlayingMode::Wait) RunningLevel::Rule().SetMode(PlayingMode::Matching);
}

// The strike is emitted and aimed but not started, so the caller must play it, directly or through
// a booster's Send. The hit comes from onReach, not from this call.
StrikeEffect& AimAt(Slot& slot, const StrikeEffect& prefab, Vec2 from, ItemColor color) {
    StrikeEffect& strike = EmitEffect(prefab, from, color);
    strike.SetTarget(slot.object());
    strike.onReach.Add(slot, [](Slot& reached) { reached.HitAndScore(); });
    return strike;
}

// The pointer is kept only to be compared and is not followed, so it may outlive its session.
LevelWatch::LevelWatch() : level_(SessionInfo::current.get()) {}

bool LevelWatch::IsPlaying() const {
    // The first test alone would also pass for another level started in its place.
    return RunningLevel::IsPlaying() && SessionInfo::current.get() == level_;
}

}  // namespace lark::booster_board
