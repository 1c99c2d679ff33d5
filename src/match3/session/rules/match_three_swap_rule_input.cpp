/*
 * Turns pointer events into swaps and bomb taps. A press remembers the cell under it in
 * `pressedSlot`; a drag of more than half a cell takes that cell and starts a swap, and a release
 * that still finds it counts as a tap. A swap runs as a sequence: it checks both cells, animates,
 * and reports its groups, an empty list for a mix, or nothing for a failure. Only the first two
 * cost a move. `swaping` and `hittingBomb` hold off further input while a swap or a tapped bomb is
 * under way.
 */
#include "app/project.h"
#include "engine/physics/collider.h"
#include "match3/ports.h"
#include "match3/session/board/running_level.h"
#include "match3/session/flow/session_assistant.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/rules/chip_swap.h"
#include "match3/session/rules/match_three_swap_rule.h"
#include "match3/session/rules/mix_chips.h"
#include "match3/session/view/control_assistant.h"

namespace lark {
namespace {

constexpr float kBombTapLockSeconds = 1.5f;

/// The session driver runs through a swap, at its start and at its end alike.
void EnableSessionDriver() {
    if (SessionAssistant::main) SessionAssistant::main->SetEnabled(true);
}
constexpr float kMostDragRadians = 3.14159265f / 4;

/// Within 45 degrees of it.
bool PointsTowards(Vec2 drag, Side side) {
    const int2 step = Utils::ToInt2(side);
    const Vec2 direction{static_cast<float>(step.x), static_cast<float>(step.y)};
    const float lengths = Length(drag) * Length(direction);
    // A drag without length has no angle and would divide by zero below, so it passes for every
    // side.
    if (lengths < 1e-15f) return true;
    // Rounding can push the cosine just past 1, where acos gives NaN; the clamp prevents that. A
    // drag of (3, 1) is about 18 degrees off Right and passes, but 72 degrees off Top and fails.
    return std::acos(std::clamp(glm::dot(drag, direction) / lengths, -1.0f, 1.0f)) <= kMostDragRadians;
}

// An empty cell is not busy, which lets a chip move into one when `oneChipsSwaps` is on.
bool HoldsBusyChip(const Slot& slot) {
    const IChip* chip = slot.chip();
    return chip && (!slot.IsInteractive() || chip->destroying() || chip->falling);
}

}  // namespace

void MatchThreeSwapRule::Control(bool isBegan, bool isPress, bool stoppedPressing, bool isOverUI, Vec2 point) {
    if (isBegan && !isOverUI) Press(point);
    if (isPress && pressedSlot && !isOverUI) Drag(point);
    // A tap: no swap took the pressed cell.
    if (stoppedPressing && pressedSlot) Tap(*pressedSlot);
}

void MatchThreeSwapRule::Press(Vec2 point) {
    startPoint = point;
    const std::vector<Handle<Collider>> found = Collider::OverlapPoint(point);
    hit = found.empty() ? nullptr : found.front();
    // Also where it found nothing: a tap beside the board would set off again the bomb of the last cell tapped.
    pressedSlot = hit ? hit->Get<Slot>() : nullptr;
}

void MatchThreeSwapRule::Drag(Vec2 point) {
    const Vec2 drag = point - startPoint;
    if (Length(drag) <= RunningLevel::SlotOffset() / 2) return;
    // Taking the cell out of `pressedSlot` keeps the rest of this drag from starting another swap,
    // and the release from counting as a tap.
    Slot& slot = *std::exchange(pressedSlot, nullptr);
    for (const Side side : Utils::straightSides) {
        if (PointsTowards(drag, side) && slot.chip()) SwapByPlayer(slot, side);
    }
}

void MatchThreeSwapRule::Tap(Slot& slot) {
    SessionInfo& session = *SessionInfo::current;
    const ISlotContent* content = slot.GetCurrentContent();
    if (match3_ports::isBombTapLimited() || !content || !content->Is<IBomb>()) return;
    // A bomb already going off takes no further hit, and must not cost a move.
    if (content->destroying() || session.OutOfLimit() || hittingBomb) return;

    hittingBomb = true;
    ++matchDate;
    slot.chip()->Hit();
    session.BurnMove();
    StartSequence(RestoreHitBomb());
}

Sequence MatchThreeSwapRule::RestoreHitBomb() {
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
    // The null tests come first because a cell at the board's edge may have no neighbour, and the
    // later tests dereference both.
    if (!a || !b || a == b || !AreSwappable(*a, *b) || HoldsBusyChip(*a) || HoldsBusyChip(*b)) co_return;

    // Held across the whole animation, so a second drag meanwhile is dropped at the check above.
    swaping = true;
    EnableSessionDriver();
    std::optional<std::vector<Solution>> groups = co_await Swap(a, b);
    swaping = false;
    EnableSessionDriver();
    // A failed swap leaves here and costs no move. A mix returns an empty list, which still counts
    // as a success.
    if (!groups) co_return;

    Project::onSwapSuccess.Invoke();
    session.BurnMove();
    ++session.swapEvent;
    // Must be set before any matching starts, since GetCenteredSlot reads it to choose where a
    // group gathers.
    lastSwaped = {a, b};
    // From Wait, the mode change makes SessionModes search the whole board, so the groups found
    // here are not needed. During a cascade there is no such change, and they are cleared
    // directly.
    if (GetMode() == PlayingMode::Wait) {
        SetMode(PlayingMode::Matching);
    } else {
        co_await MatchSolutions(std::move(*groups));
    }
}

SequenceOf<std::optional<std::vector<Solution>>> MatchThreeSwapRule::Swap(Handle<Slot> a, Handle<Slot> b) {
    ChipSwap swap(*a, *b, swap_duration);
    if (sound) sound->Play("SwapBegin");

    // A mix is tried before groups, so two chips that mix never go through the test for a match.
    if (const IChipMix* mix = MixOf(*a, *b)) {
        co_await swap.Merge();
        if (!swap.IsIntact()) co_return std::nullopt;
        lastSwaped = {a, b};
        mixTrick = true;
        ++matchTrick;
        co_await MixChips(*mix, *a, *b);
        co_return std::vector<Solution>{};
    }

    co_await swap.Cross();
    // The groups are searched after the animation, when the board may differ from the one at the
    // start. Commit follows only if both tests hold; otherwise the chips go back.
    if (std::vector<Solution> groups = GroupsMadeBy(*a, *b); swap.IsIntact() && !groups.empty()) {
        swap.Commit();
        co_return groups;
    }
    if (sound) sound->Play("SwapFailed");
    co_await swap.Return();
    co_return std::nullopt;
}

}  // namespace lark
