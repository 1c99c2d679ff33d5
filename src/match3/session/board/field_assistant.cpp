/*
 * Builds the board's scene under one folder object, places pieces in its cells and tears it down
 * again. `CreateField` comes first; both forms of `Add` then settle on a cell, retire what the new
 * piece replaces and leave the rest to `CreateNewContent`, which can also be called directly.
 * `Add` yields null when it finds no cell, while `CreateNewContent` must be given one.
 */
#include "match3/session/board/field_assistant.h"

#include "app/project.h"
#include "core/collections.h"
#include "engine/scene/description.h"
#include "match3/pieces/effects/collection_effect.h"
#include "match3/session/board/board_builder.h"
#include "match3/session/flow/session_info.h"
#include "platform/random.h"

namespace lark {
namespace {

// A modifier may go on any active cell that has none of its exact type. Anything else, a block
// too, needs a cell with an uncovered plain chip.
Slot* RandomSlotFor(const ISlotContent& prefab) {
    const auto isTwin = [&](Handle<ISlotModifier> other) { return other && &other->type() == &prefab.type(); };
    const auto candidates = Slot::allActive.Where([&](const Slot& slot) {
        return prefab.Is<ISlotModifier>() ? std::ranges::none_of(slot.modifiers, isTwin) : slot.PlainChip() != nullptr;
    });
    return candidates.empty() ? nullptr : Utils::GetRandom(candidates).get();
}

// A chip is found even under a block. A modifier replaces nothing and yields null.
ISlotContent* ContentReplacedBy(const ISlotContent& prefab, const Slot& slot) {
    if (prefab.Is<IChip>()) return slot.chip();
    return prefab.Is<IBlock>() ? slot.block.get() : nullptr;
}

}  // namespace

void FieldAssistant::Describe(Description<FieldAssistant>& type) {
    type.Field("MovesCounter", &FieldAssistant::MovesCounter)
        .Field("collectionEffectCoins", &FieldAssistant::collectionEffectCoins)
        .Field("CoinsEnd", &FieldAssistant::CoinsEnd)
        .Field("CoinIcon", &FieldAssistant::CoinIcon)
        .Field("CoinBonus", &FieldAssistant::CoinBonus)
        .Field("Target", &FieldAssistant::Target);
}

Sequence FieldAssistant::CreateField() {
    sceneFolder = Object::Create("SceneFolder");
    BoardBuilder builder(SessionInfo::current->design(), *sceneFolder);
    co_await builder.Build();
}

void FieldAssistant::RemoveField() {
    ILiveContent::KillEverything();
    if (sceneFolder) sceneFolder->Destroy();
}

ISlotContent* FieldAssistant::Add(const ISlotContent& prefab, Slot* slot, ItemColor color) {
    if (!slot) slot = RandomSlotFor(prefab);
    if (!slot) return nullptr;

    Vec2 offset{};
    if (ISlotContent* replaced = ContentReplacedBy(prefab, *slot)) {
        if (ItemColorUtils::IsUnknown(color)) color = replaced->ColorOrUnknown();
        // Read before `Hide`, so that the new chip starts where the old one was even if hiding
        // takes the old one out of the cell.
        if (replaced == slot->chip()) offset = replaced->transform().position;
        Project::onSlotContentPrepareToDestroy.Invoke(*replaced);
        replaced->Hide();
    }
    return &CreateNewContent(prefab, *slot, offset, color);
}

ISlotContent* FieldAssistant::Add(const ISlotContent& prefab, int2 position, ItemColor color) {
    Slot* slot = Slot::all.Find(position);
    return slot ? Add(prefab, slot, color) : nullptr;
}

ISlotContent& FieldAssistant::CreateNewContent(const ISlotContent& prefab, Slot& slot, Vec2 offset, ItemColor color) {
    // Where a chip still stands in the cell, which may be on its way down, the new piece starts there too.
    const IChip* standing = slot.chip();
    const Vec2 start = standing ? standing->transform().position : offset;
    ISlotContent& content = *Content::Emit(prefab);
    content.object().SetParent(&slot.object(), Object::Keep::Local);
    content.Repaint(color);
    content.Setup(slot);
    // Comes after the reparenting, as the position counts from the cell's middle, and after
    // `Setup`, so that it has the last word over a position set there.
    content.transform().position = start;
    if (auto* needy = content.As<INeedToBeSetup>()) needy->OnSetup(slot);
    return content;
}

}  // namespace lark
