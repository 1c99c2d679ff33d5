#include "app/project.h"
#include "match3/ports.h"
#include "match3/session/board/running_level.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/rules/chip_swap.h"
#include "match3/session/rules/match_three_swap_rule.h"
#include "match3/session/rules/mix_chips.h"
#include "match3/session/view/control_assistant.h"

namespace lark {
namespace {

constexpr float kBombTapLockSeconds = 1.5f;

Side NearestStraightSide(Vec2 drag) {
    if (drag.x >= std::abs(drag.y)) return Side::Right;
    if (drag.y >= std::abs(drag.x)) return Side::Top;
    return drag.x <= drag.y ? Side::Left : Side::Bottom;
}

bool HoldsBusyChip(const Slot& slot) {
    const IChip* chip = slot.chip();
    return chip && (!slot.IsInteractive() || chip->destroying() || chip->falling);
}

}  // namespace

void MatchThreeSwapRule::Control(bool isBegan, bool isPress, bool stoppedPressing, bool isOverUI, Vec2 point) {
    if (isBegan) {
        pressedSlot = nullptr;
        if (!isOverUI) Press(point);
    }
    if (isPress && pressedSlot && !isOverUI) Drag(point);
    if (stoppedPressing && pressedSlot) Tap(*std::exchange(pressedSlot, nullptr));
}

void MatchThreeSwapRule::Press(Vec2 point) {
    startPoint = point;
    pressedSlot = ControlAssistant::SlotAt(point);
    if (pressedSlot && pressedSlot->FreeChip() && !HoldsBusyChip(*pressedSlot)) pressedSlot->chip()->Perform("Press");
}

void MatchThreeSwapRule::Drag(Vec2 point) {
    const Vec2 drag = point - startPoint;
    if (Length(drag) <= RunningLevel::SlotOffset() / 2) return;
    Slot& slot = *std::exchange(pressedSlot, nullptr);
    if (slot.chip()) SwapByPlayer(slot, NearestStraightSide(drag));
}

void MatchThreeSwapRule::Tap(Slot& slot) {
    SessionInfo& session = *SessionInfo::current;
    IChip* chip = slot.FreeChip();
    // A bomb that can't be hit now must not cost a move.
    if (!chip || !chip->bomb() || chip->destroying() || chip->IsHeld() || !slot.isActiveSlot) return;
    if (hittingBomb || session.OutOfLimit() || match3_ports::isBombTapLimited()) return;

    ++matchDate;
    chip->Hit();
    session.BurnMove();
    StartSequence(RestoreHitBomb());
}

Sequence MatchThreeSwapRule::RestoreHitBomb() {
    hittingBomb = true;
    co_await Seconds(kBombTapLockSeconds);
    hittingBomb = false;
}

void MatchThreeSwapRule::SwapByPlayer(Slot& slot, Side side) {
    const PlayingMode mode = GetMode();
    const bool inCascade = mode == PlayingMode::Matching || mode == PlayingMode::Gravity;
    if (mode == PlayingMode::Wait || (inCascade && !swapOnlyInWaitMode)) {
        StartSequence(SwapByPlayerRoutine(slot, slot[side]));
    }
}

Sequence MatchThreeSwapRule::SwapByPlayerRoutine(Handle<Slot> a, Handle<Slot> b) {
    SessionInfo& session = *SessionInfo::current;
    if (!session.isPlaying || session.OutOfLimit() || swaping) co_return;
    if (!a || !b || a == b || !AreSwappable(*a, *b) || HoldsBusyChip(*a) || HoldsBusyChip(*b)) co_return;

    swaping = true;
    std::optional<std::vector<Solution>> groups = co_await Swap(a, b);
    swaping = false;
    if (!groups) co_return;

    Project::onSwapSuccess.Invoke();
    session.BurnMove();
    ++session.swapEvent;
    lastSwaped_ = {a, b};
    if (GetMode() == PlayingMode::Wait) {
        SetMode(PlayingMode::Matching);
    } else {
        co_await MatchSolutions(std::move(*groups));
    }
}

SequenceOf<std::optional<std::vector<Solution>>> MatchThreeSwapRule::Swap(Handle<Slot> a, Handle<Slot> b) {
    ChipSwap swap(*a, *b, swap_duration);
    if (sound) sound->Play("SwapBegin");

    if (const IChipMix* mix = MixOf(*a, *b)) {
        co_await swap.Merge();
        if (!swap.IsIntact()) co_return std::nullopt;
        lastSwaped_ = {a, b};
        mixTrick = true;
        ++matchTrick;
        co_await MixChips(*mix, *a, *b);
        co_return std::vector<Solution>{};
    }

    co_await swap.Cross();
    if (std::vector<Solution> groups = GroupsMadeBy(*a, *b); swap.IsIntact() && !groups.empty()) {
        swap.Commit();
        co_return groups;
    }
    if (sound) sound->Play("SwapFailed");
    co_await swap.Return();
    co_return std::nullopt;
}

}  // namespace lark
