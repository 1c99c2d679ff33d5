/*
 * Carries a piece through its life in a cell: `Setup` attaches it, `Hit` takes a layer or starts
 * `Destruction`, and that sequence detaches and kills it. `Hit` returns the reward at once, while
 * the destruction runs on over later frames. Events along the way let goals and neighbours answer,
 * and gravity is held during the piece's own part.
 */
#include "match3/pieces/content/slot_content.h"

#include "app/project.h"
#include "engine/run_reset.h"
#include "engine/scene/description.h"
#include "match3/pieces/content/gravity_lock.h"
#include "match3/pieces/effects/effect.h"
#include "match3/session/board/running_level.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/level_rule.h"

namespace lark {
namespace {

/// The effect has this head start on the piece's own part.
constexpr float kEffectLeadSeconds = 0.05f;

const RunReset kForgetLockers{[] { ISlotContent::gravityLockers.clear(); }};

}  // namespace

void ISlotContent::Describe(Description<ISlotContent>& type) {
    type.Field("shortName", &ISlotContent::shortName).Field("destroyingEffect", &ISlotContent::destroyingEffect);
}

void ISlotContent::Initialize() {
    Perform("Awake");
}

void ISlotContent::OnKill() {
    // A piece may be killed while its destruction still holds gravity. Dropping all its holds here
    // keeps a dead piece from stopping the fall, and `GravityLock` accepts that its entry is gone.
    std::erase(gravityLockers, Handle<ILiveContent>(*this));
    AnimatedContent::OnKill();
}

void ISlotContent::Setup(Slot& into) {
    object().SetParent(&into.object(), Object::Keep::Local);
    // Reset after the parent is set, so that position and scale are relative to the cell.
    transform().position = {};
    transform().SetScale(1);
    slot = into;
    into.AttachContent(*this);
}

void ISlotContent::Repaint(ItemColor color) {
    if (!colored()) return;
    colored()->SetColor(color);
    PaintSprites(color);
}

int ISlotContent::Hit(const OptionalHitContext& hit) {
    // A piece takes no hit at the date of its birth: born at 7, it is spared while `matchDate` is
    // 7 and can be hit at 8.
    if (!isActiveContent() || _destroying || birthDate >= RunningLevel::Rule().matchDate) return 0;
    // Kept because `IsMatchedChip` reads the reason later, when the destruction is announced.
    context = hit;

    // With 3 layers, the first two hits leave 2 and 1 and pay the layer reward, and the third
    // falls through to the destruction. A piece with 0 layers falls through at its first hit.
    if (ILayered* layers = layered(); layers && --layers->layer > 0) {
        layers->OnChangeLayer(layers->layer);
        return layers->destroyLayerReward();
    }
    if (!destroyable()) return 0;
    StartSequence(Destruction());
    return destroyable()->destroyReward();
}

void ISlotContent::Hide() {
    _destroying = true;
    Kill();
}

// Goals and neighbours rely on the order of these events.
Sequence ISlotContent::Destruction() {
    slot->OnUnpress();
    _destroying = true;
    Project::onChipCrush.Invoke();
    OnStartDestroying();
    co_await NextFrame();

    Project::onSlotContentPrepareToDestroy.Invoke(*this);
    {
        // The braces end this hold before the closing events, so it no longer counts when their
        // listeners run.
        const GravityLock lock(*this);
        ShowDestroyingEffect();
        co_await Seconds(kEffectLeadSeconds);
        co_await destroyable()->Destroying();
    }
    OnEndDestroying();

    // Tested again, since the cell may have been lost during the waits.
    if (slot) slot->DetachContent(*this);
    Project::onSlotContentDestroyed.Invoke(*this);
    Project::onSomeContentDestroyed.Invoke();
    Kill();
}

void ISlotContent::ShowDestroyingEffect() {
    if (!destroyingEffect) return;
    IEffect& effect = EmitEffect(*destroyingEffect, transform().WorldPosition(), ColorOrUnknown());
    OnCreateDestroyingEffect(effect);
    effect.Play();
}

void ISlotContent::Flashing() {
    Perform("Flashing");
    // Removed first, so that flashing twice before a swap leaves one subscription.
    Project::onSwapSuccess.Remove(*this, &ISlotContent::StopFlashing);
    Project::onSwapSuccess.Add(*this, &ISlotContent::StopFlashing);
}

void ISlotContent::StopFlashing() {
    if (animator) animator->Complete("Flashing");
    Project::onSwapSuccess.Remove(*this, &ISlotContent::StopFlashing);
}

bool IDestroyable::destroying() const {
    // `IDestroyable` is no base or child of `ISlotContent`, so only a cast across the whole object
    // reaches the piece's flag.
    const auto* content = dynamic_cast<const ISlotContent*>(this);
    return content && content->destroying();
}

bool ISlotContent::isActiveContent() const {
    return slot && slot->isActiveSlot;
}

std::vector<std::string> ISlotContent::GetAnimationNames() const {
    std::vector<std::string> names{"Awake"};
    if (Is<IChip>()) names.emplace_back("Landing");
    names.emplace_back("Flashing");
    if (destroyable()) names.emplace_back("Destroying");
    if (destroyable() && layered()) names.emplace_back("LayerDown");
    if (colored() && ItemColorUtils::IsColored(colored()->color())) {
        names.insert(names.end(), {"Unpress", "Press", "Pressed"});
    }
    return names;
}

std::vector<std::string> ISlotContent::GetSoundNames() const {
    // Named with its class, the call passes by any override in a derived piece.
    std::vector<std::string> names = ISlotContent::GetAnimationNames();
    std::erase(names, "Pressed");
    return names;
}

void ISlotContent::Serialize(pugi::xml_node&) const {}

void ISlotContent::Deserialize(const pugi::xml_node&, SlotContent&) {}

}  // namespace lark
