#include "app/project.h"
#include "core/collections.h"
#include "core/object_tag.h"
#include "match3/pieces/effects/collection_effect.h"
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
    return chip && chip->destroyable() && chip->colored() && !chip->bomb() && !chip->destroying();
}

}  // namespace

void MatchChainRule::ReleaseStack() {
    if (!std::exchange(filling_, false)) return;
    // Pieces answer the event below, so they must not hear of a path that can't be paid for.
    if (!CanIWait() || SessionInfo::current->OutOfLimit()) LetGo();

    Project::onReleaseStack.Invoke(Slots(slot_stack));
    if (slot_stack.size() < kShortestPath) return LetGo();
    StartSequence(ReleaseStackRoutine());
}

Sequence MatchChainRule::ReleaseStackRoutine() {
    BeginMove();
    const Slots cleared = ClearedBy(slot_stack);
    const Combination* reward = FirstSuitable(combinations, cleared);

    if (std::ssize(cleared) < maxStackSize) {
        co_await ClearLinkByLink();
    } else {
        ClearLongLine(cleared);
    }
    if (reward && bombEmittionEffect) co_await SendBomb(reward->bomb);
    LetGo();
    matching = false;
}

Sequence MatchChainRule::ClearLinkByLink() {
    longLineTrick = 0;
    const HitContext context(slot_stack, HitReason::Matching);
    while (!slot_stack.empty()) {
        slot_stack.back()->HitAndScore(context);
        slot_stack.pop_back();
        UpdateStackLine();
        co_await Seconds(kLinkSeconds);
    }
}

void MatchChainRule::ClearLongLine(const Slots& slots) {
    ++longLineTrick;
    isPraiseDue_ = true;
    Project::onSuperMatch.Invoke();
    if (sound) sound->Play("LongLine");

    const HitContext context(slots, HitReason::Matching);
    for (Slot& slot : Alive(slots)) slot.HitAndScore(context);
    slot_stack.clear();
    UpdateStackLine();
}

Sequence MatchChainRule::SendBomb(Handle<IChip> bomb) {
    const Handle<Slot> target = Utils::GetRandom(Slot::allActive.Where(CanTakeBomb));
    if (!target) co_return;

    const Object* tray = ObjectTag::GetFirst("BottomDeep");
    const Vec2 origin = tray ? GameCamera::main->WorldPointOf(*tray) : Vec2{};
    const Handle<CollectionEffect> flight = EmitEffect(*bombEmittionEffect, origin);
    flight->object().SetParent(FieldAssistant::main->sceneFolder.get());
    flight->SetItem(*bomb, stackColor);
    flight->SetTarget(target->object());
    flight->onReach.Add([place = target->Center()] { IChip::Explode(place, kLandingRadius, kLandingForce); });
    flight->onReachCoroutine = PlaceBomb(bomb, target, stackColor);
    flight->Play();
    co_await Until([&] { return !flight || flight->IsComplete(); });
}

}  // namespace lark
