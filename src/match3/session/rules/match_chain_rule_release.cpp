/*
 * Plays out a drawn path once the finger lifts. ReleaseStack announces the path and starts the
 * routine, which burns a move, settles what will be cleared and which bomb is earned, and only
 * then lets the hits begin. A short path goes link by link, a long line all at once. The path and
 * its colour are shared with the drawing, so the colour is reset only after the bomb has been sent
 * with it.
 */
#include "app/project.h"
#include "core/collections.h"
#include "core/object_tag.h"
#include "match3/pieces/effects/collection_effect.h"
#include "match3/pieces/visuals/colored_background.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/rules/match_chain_rule.h"
#include "match3/session/view/game_camera.h"

namespace lark {
namespace {

constexpr size_t kShortestPath = 2;
constexpr float kLinkSeconds = 0.05f;
constexpr float kLandingRadius = 4;
constexpr float kLandingForce = 20;

bool CanTakeBomb(const Slot& slot) {
    const IChip* chip = slot.FreeChip();
    return chip && chip->destroyable() && chip->colored() && !chip->bomb();
}

}  // namespace

void MatchChainRule::ReleaseStack() {
    // The clock may run out while a path is held: the level is decided then, and a late path must not be played.
    if (!CanIWait()) LetGo();
    // After LetGo the path is empty, so the routine ends at its length check and burns no move.
    // Listeners get a copy, because the routine goes on to empty the path itself.
    Project::onReleaseStack.Invoke(Slots(slot_stack));
    StartSequence(ReleaseStackRoutine());
}

Sequence MatchChainRule::ReleaseStackRoutine() {
    filling = false;
    if (slot_stack.size() < kShortestPath) co_return LetGo();
    if (SessionInfo::current->OutOfLimit()) co_return;

    SessionInfo::current->BurnMove();
    SetMode(PlayingMode::Matching);
    // Settled before the first hit: ClearLinkByLink eats up `slot_stack`, and the reward has to be
    // measured on the whole path.
    const Slots cleared = ClearedBy(slot_stack);
    const Combination* reward = AreaRules::FirstSuitable(combinations, cleared);

    if (std::ssize(cleared) < maxStackSize) {
        co_await ClearLinkByLink();
    } else {
        ClearLongLine(cleared);
    }
    ++matchDate;
    slot_stack.clear();
    UpdateStackLine();
    if (reward && bombEmittionEffect) co_await SendBomb(reward->bomb);
    stackColor = ItemColor::Unknown;
    ColoredBackground::SetEmpty();
}

Sequence MatchChainRule::ClearLinkByLink() {
    // Made from the path while it is whole, and used for all its links. They go from the finger's
    // end back to the start, and the line and the tint shrink with them.
    const HitContext context(slot_stack, HitReason::Matching);
    while (!slot_stack.empty()) {
        TintBackground();
        slot_stack.back()->HitAndScore(context);
        slot_stack.pop_back();
        UpdateStackLine();
        co_await Seconds(kLinkSeconds);
    }
    // A short path breaks the row: after two long lines and this, the next long line counts as the
    // first.
    longLineTrick = 0;
}

void MatchChainRule::ClearLongLine(const Slots& slots) {
    isPraiseDue_ = true;
    Project::onSuperMatch.Invoke();
    const HitContext context(slots, HitReason::Matching);
    for (Slot& slot : Alive(slots)) slot.HitAndScore(context);
    ++longLineTrick;
}

Sequence MatchChainRule::SendBomb(Handle<IChip> bomb) {
    const Handle<Slot> target = Utils::GetRandom(Slot::all.Where(CanTakeBomb));
    if (!target) co_return;

    const Object* tray = ObjectTag::GetFirst("BottomDeep");
    const Vec2 origin = tray ? GameCamera::main->WorldPointOf(*tray) : Vec2{};
    const Handle<CollectionEffect> flight = EmitEffect(*bombEmittionEffect, origin);
    flight->object().SetParent(FieldAssistant::main->sceneFolder.get());
    flight->SetItem(*bomb, stackColor);
    flight->SetTarget(target->object());
    // The landing place is kept by value, since this runs only when the flight arrives.
    flight->onReach.Add([place = target->Center()] { IChip::Explode(place, kLandingRadius, kLandingForce); });
    flight->onReachCoroutine = AreaRules::PlaceBomb(bomb, target, stackColor);
    flight->Play();
    // A flight that is destroyed on its way ends the wait too.
    co_await Until([&] { return !flight || flight->IsComplete(); });
}

}  // namespace lark
