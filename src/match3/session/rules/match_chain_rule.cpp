// The drawing of a path. What its release does is in match_chain_rule_release.cpp.

#include "match3/session/rules/match_chain_rule.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include "app/project.h"
#include "app/real_colors.h"
#include "core/collections.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/description.h"
#include "match3/pieces/effects/collection_effect.h"
#include "match3/pieces/visuals/colored_background.h"
#include "match3/session/board/running_level.h"
#include "match3/session/flow/feedback.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/view/control_assistant.h"
#include "match3/session/view/line.h"

namespace lark {
namespace {

// Rows of four long lines and more share the third praise.
constexpr int kHighestPraise = 3;

bool Includes(const AreaRules::Slots& slots, Slot& slot) {
    return std::ranges::count(slots, Handle(slot)) > 0;
}

}  // namespace

void MatchChainRule::Combination::Describe(Description<Combination>& type) {
    AreaCombination::Describe(type);
}

void MatchChainRule::Describe(Description<MatchChainRule>& type) {
    type.Base<LevelRule>()
        .Field("combinations", &MatchChainRule::combinations)
        .Field("bombEmittionEffect", &MatchChainRule::bombEmittionEffect)
        .Field("line", &MatchChainRule::line)
        .Field("maxStackSize", &MatchChainRule::maxStackSize);
}

void MatchChainRule::Initialize() {
    // The line's renderer is looked up once, here: a line assigned later would still get its
    // points, but not the path's colour.
    LevelRule::Initialize();
    if (line) line_renderer = line->object().Get<MeshRenderer>();
    // AddSlotToStack changes the path and then raises this event, and OnStackSizeChanged answers
    // by pressing the cells anew. A new way of changing the path has to raise it too, or the
    // pressed cells no longer show what a release would hit.
    Project::onStackCountChanged.Add(*this, &MatchChainRule::OnStackSizeChanged);
    Project::onAllTargetsIsReached.Add(*this, [](MatchChainRule& rule) { rule.longLineTrick = 0; });
}

Sequence MatchChainRule::SessionModes(PlayingMode mode) {
    // The praise waits until the board has come to rest, not until the line is cleared;
    // ClearLongLine only marks it as due.
    if (mode == PlayingMode::Wait) PraiseLongLine();
    co_return;
}

void MatchChainRule::PraiseLongLine() {
    // The exchange stands first so that the mark is taken down even when the count is zero and
    // nothing is played.
    if (!std::exchange(isPraiseDue_, false) || longLineTrick <= 0) return;
    // The cap is written back to the field. Four long lines in a row play LongLine1, LongLine2,
    // LongLine3 and LongLine3 again, the count going from 3 to 4 and back to 3.
    longLineTrick = std::min(longLineTrick, kHighestPraise);
    Feedback::Play(fmt::format("LongLine{}", longLineTrick));
}

void MatchChainRule::Control(bool isBegan, bool isPress, bool, bool isOverUI, Vec2 point) {
    // The call that begins a press runs on to the end, so the cell under the finger joins the path
    // at once. Where StartFillingStack refuses, `filling` stays down and the call stops at the
    // next check.
    if (isBegan) {
        if (isOverUI || !CastAt(point)) return;
        StartFillingStack();
    }
    if (!filling) return;

    // Asked before `isOverUI`, so that letting go above the interface still ends the path.
    if (!isPress) return ReleaseStack();
    if (isOverUI) return;
    if (Collider* found = CastAt(WithinReach(point))) {
        if (Slot* slot = found->Get<Slot>()) AddSlotToStack(*slot);
    }
}

Collider* MatchChainRule::CastAt(Vec2 point) {
    const std::vector<Handle<Collider>> found = Collider::OverlapPoint(point);
    // Each look overwrites `hit`, also with null, so after a call of Control it may hold what
    // WithinReach led to and not what lies under the finger.
    hit = found.empty() ? nullptr : found.front();
    return hit.get();
}

// A finger that runs ahead is followed cell by cell.
Vec2 MatchChainRule::WithinReach(Vec2 point) const {
    // With cells 1 apart, the path's end at (0, 0) and the finger at (3, 0), the look goes to (1,
    // 0). Each call of Control gains one cell at most, and the next call measures from the new
    // end.
    return slot_stack.empty() ? point : MoveTowards(slot_stack.back()->Center(), point, RunningLevel::SlotOffset());
}

bool MatchChainRule::CanIWait() const {
    return GetMode() == PlayingMode::Wait && SessionInfo::IsPlaying();
}

void MatchChainRule::StartFillingStack() {
    if (!CanIWait()) return;
    slot_stack.clear();
    filling = true;
    stackColor = ItemColor::Unknown;
    if (line) line->Clear();
    // Raised last, so that listeners meet an empty path with no colour yet.
    Project::onStartFillingStack.Invoke();
}

void MatchChainRule::AddSlotToStack(Slot& slot) {
    if (!filling || !ItemColorUtils::IsMatchableColor(slot.color()) || !slot.IsInteractive()) return;

    if (slot_stack.empty()) {
        slot_stack.emplace_back(slot);
        stackColor = slot.color();
        slot.OnPress();
        TintBackground();
        Project::onStackCountChanged.Invoke();
        return UpdateStackLine();
    }

    if (CanFollow(slot_stack, slot)) {
        slot_stack.emplace_back(slot);
        // A path may open with chips of every colour. Universal, universal, red: the third cell
        // turns the path red, and pressed cells that are not part of it are let up.
        const bool isUndecided = stackColor == ItemColor::Unknown || stackColor == ItemColor::Universal;
        if (isUndecided && stackColor != slot.color()) {
            stackColor = slot.color();
            for (Slot& other : Slot::allActive) {
                if (other.isPressed && !Includes(slot_stack, other)) other.OnUnpress();
            }
        }
        slot.OnPress();
        Project::onStackCountChanged.Invoke();
        TintBackground();
    } else if (slot_stack.size() >= 2 && slot_stack.end()[-2].get() == &slot) {
        // The finger has gone back one cell: on a path A, B, C it stands on B again, and C is
        // dropped. The first cell cannot be dropped this way, as there is none before it.
        slot_stack.pop_back();
        // The dropped cell may have been the only one with a colour of its own. Universal, red,
        // and back again: the path is Universal once more and open to other colours. The colour is
        // set before the event so that listeners read the new one.
        stackColor = ColorOf(slot_stack);
        Project::onStackCountChanged.Invoke();
        TintBackground();
    }
    if (line_renderer) line_renderer->SetColor("_TintColor", RealColors::Get(stackColor));
    UpdateStackLine();
}

bool MatchChainRule::CanFollow(const Slots& path, Slot& slot) {
    if (!slot.isActiveSlot || !slot.IsInteractive() || !ItemColorUtils::IsMatchableColor(slot.color())) return false;
    if (path.empty()) return true;

    // Only the four straight sides count, and only those of the path's last cell; a diagonal
    // neighbour is refused.
    const auto leadsThere = [&](Side side) { return (*path.back())[side] == &slot; };
    return Utils::Contains(Utils::straightSides, leadsThere) && !Includes(path, slot) &&
           ItemColorUtils::IsMatchWith(slot.color(), ColorOf(path));
}

ItemColor MatchChainRule::ColorOf(const Slots& path) {
    for (const Slot& slot : Alive(path)) {
        if (!ItemColorUtils::IsUniversalColor(slot.color())) return slot.color();
    }
    // Also the answer for an empty path, and for one whose cells are all gone.
    return ItemColor::Universal;
}

AreaRules::Slots MatchChainRule::ClearedBy(const Slots& path) const {
    // With `maxStackSize` at 7, six cells clear just themselves, and the seventh brings in the
    // rest of the board. The pressed cells and the release both ask here, so what is shown is what
    // will be hit.
    if (std::ssize(path) < maxStackSize) return path;

    const ItemColor color = ColorOf(path);
    return Slot::allActive.Where([&](Slot& slot) {
        // Asked first because a universal chip on a red path is not red itself, and would
        // otherwise be left out.
        if (Includes(path, slot)) return true;
        if (!ItemColorUtils::IsUniversalColor(color)) return slot.color() == color;
        // A path of nothing but universal chips has no colour to pick by, so it takes each
        // coloured cell.
        return ItemColorUtils::IsColored(slot.color());
    });
}

void MatchChainRule::OnStackSizeChanged() {
    const Slots cleared = ClearedBy(slot_stack);
    for (Slot& slot : Slot::allActive) {
        if (Includes(cleared, slot)) {
            slot.OnPress();
        } else {
            slot.OnUnpress();
        }
    }
}

void MatchChainRule::UpdateStackLine() const {
    if (!line) return;
    line->Clear();
    // The line is drawn from the path afresh each time, so it follows a shortened path as well,
    // and an empty path leaves no line.
    for (const Slot& slot : Alive(slot_stack)) line->AddPoint(slot.Center());
    if (line_renderer) line_renderer->SetTextureScale("_MainTex", {1, 1});
}

void MatchChainRule::TintBackground() const {
    // The strength is the path's share of a long line: 3 cells of 7 give about 0.43, and 8 give
    // more than 1. Without the casts the division would be one of integers, and give 0 until the
    // path is full.
    ColoredBackground::SetTargetColor(RealColors::Get(stackColor),
                                      static_cast<float>(slot_stack.size()) / static_cast<float>(maxStackSize));
}

void MatchChainRule::LetGo() {
    // This empties the path without raising onStackCountChanged, so the cells have to be let up
    // here.
    for (Slot& slot : Slot::allActive) slot.OnUnpress();
    slot_stack.clear();
    UpdateStackLine();
    ColoredBackground::SetEmpty();
}

void MatchChainRule::Serialize(pugi::xml_node xml) const {
    // Only the count is saved. Whether a praise is due is not, so loading a game does not play
    // one.
    xml.append_attribute("longLineTrick") = longLineTrick;
}

void MatchChainRule::Deserialize(pugi::xml_node xml) {
    // A save without this attribute leaves the count as it is.
    longLineTrick = xml.attribute("longLineTrick").as_int(longLineTrick);
}

}  // namespace lark
