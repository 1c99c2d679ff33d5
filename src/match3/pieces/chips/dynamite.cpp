/*
 * Runs a fuse that shortens with the player's moves. The count comes from the level's data or,
 * without any, from a random range, and changes of it pass through `OnChangeLayer`, which keeps
 * the display in step. After a move the reaction shortens each active fuse; if one runs out, the
 * remaining moves are burnt, the expired pieces explode and are hit, and gravity is asked for.
 */
#include "match3/pieces/chips/dynamite.h"

#include "core/u_random.h"
#include "engine/scene/description.h"
#include "engine/ui/text.h"
#include "match3/pieces/effects/effect.h"
#include "match3/session/board/running_level.h"
#include "match3/session/flow/level_rule.h"

namespace lark {
namespace {

constexpr int kWarnsBelow = 4;
constexpr float kPushRadius = 10;
constexpr float kPushForce = 60;

}  // namespace

void Dynamite::Describe(Description<Dynamite>& type) {
    type.Base<ISlotContent>()
        .Field("explosionEffect", &Dynamite::explosionEffect)
        .Field("counter", &Dynamite::counter)
        .Field("warningObject", &Dynamite::warningObject)
        .Field("randomLayerRange", &Dynamite::randomLayerRange);
}

void Dynamite::OnSetupByContentInfo(Slot& into, SlotContent& info) {
    ScoringChip::OnSetupByContentInfo(into, info);
    OnChangeLayer(LayerIn(info));
}

void Dynamite::OnSetup(Slot&) {
    Repaint(RunningLevel::RandomColor());
    OnChangeLayer(RandomCount());
}

int Dynamite::RandomCount() const {
    return URandom::main().Range(randomLayerRange);
}

// The number shown stops at 0, and the warning appears as the count goes from 4 to 3.
void Dynamite::OnChangeLayer(int newLayer) {
    layer = newLayer;
    counter->text = std::to_string(std::max(layer, 0));
    if (warningObject) warningObject->SetActive(layer < kWarnsBelow);
}

// The count is zero while the base hit runs, and is given back if the piece survives. A piece at 7
// that starts to break ends at 0; otherwise it is at 7 again. The display isn't touched, as
// `layer` is set directly.
int Dynamite::Hit(const OptionalHitContext& hit) {
    const int count = std::exchange(layer, 0);
    const int reward = IChip::Hit(hit);
    layer = destroying() ? 0 : count;
    return reward;
}

void Dynamite::Explosion() {
    const Vec2 position = transform().WorldPosition();
    Animate("Explosion");
    IChip::Explode(position, kPushRadius, kPushForce);
    if (explosionEffect) EmitEffect(*explosionEffect, position, color()).Play();
}

std::vector<std::string> Dynamite::GetAnimationNames() const {
    std::vector<std::string> names = IChip::GetAnimationNames();
    names.emplace_back("Explosion");
    return names;
}

void Dynamite::Serialize(pugi::xml_node& element) const {
    WriteColor(element);
    WriteLayer(element);
}

void Dynamite::Deserialize(const pugi::xml_node& element, SlotContent& info) {
    ReadColor(element, info);
    ReadLayer(element, info);
}

Sequence DynamiteReaction::React() {
    // The moves that a winner's bonus spends burn no fuse.
    if (RunningLevel::Rule().targetIsReached) co_return;

    const auto burning =
        ILiveContent::GetAll<Dynamite>([](const Dynamite& dynamite) { return dynamite.isActiveContent(); });
    std::vector<Handle<Dynamite>> expired;
    for (Dynamite& dynamite : Alive(burning)) {
        // A fuse that has burnt down has taken the moves once, and takes none that the player buys afterwards.
        if (dynamite.layer < 1) continue;
        dynamite.OnChangeLayer(dynamite.layer - 1);
        // A fuse at 1 drops to 0 and expires on this move, while one at 2 has a move left.
        if (dynamite.layer < 1) expired.emplace_back(dynamite);
    }
    if (expired.empty()) co_return;

    // The others are put to zero as well, so the check above passes them over on later moves. Only
    // those in `expired` explode.
    for (Dynamite& dynamite : Alive(burning)) dynamite.OnChangeLayer(0);
    SessionInfo::current->BurnAllMoves();
    // Nobody made the moves that burnt, so the board takes no turn for them.
    RunningLevel::Rule().eachMoveReaction = SessionInfo::current->GetMovesCount();
    for (Dynamite& dynamite : Alive(expired)) {
        // The bang comes first because it needs the piece's position and colour, and the hit may
        // start to destroy it.
        dynamite.Explosion();
        dynamite.Hit();
    }
    co_yield ReactionResult::Gravity;
}

}  // namespace lark
