#include "match3/pieces/modifiers/floor_cover.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"
#include "match3/pieces/effects/effect.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/goals/collection_goal.h"

namespace lark {

void FloorCover::Describe(Description<FloorCover>& type) {
    type.Base<ISlotContent>()
        .Field("sprites", &FloorCover::sprites)
        .Field("renderer", &FloorCover::renderer)
        .Field("lostLayer", &FloorCover::lostLayer);
}

bool FloorCover::IsCompatibleWithGoal(const ILevelGoal& goal) const {
    const auto* collection = goal.As<CollectionGoal>();
    return collection && EqualContent(collection->target.get());
}

void FloorCover::ShowLayers() {
    renderer->sprite = sprites[std::clamp(layer, 1, GetLayerCount()) - 1];
}

void FloorCover::OnChangeLayer(int) {
    lostLayer->sprite = renderer->sprite;
    ShowLayers();
    Perform("LayerDown");
    if (destroyingEffect) EmitEffect(*destroyingEffect, transform().WorldPosition()).Play();
}

Sequence FloorCover::Destroying() {
    Perform("Destroying");
    co_await ClipEnd("Destroying");
}

bool CarpetReaction::IsSource(const Slot& slot) const {
    return slot.CheckModifier<Carpet>();
}

void CarpetReaction::SpreadTo(Slot& slot) const {
    if (auto* carpet = FieldAssistant::main->Add<Carpet>(&slot)) carpet->Perform("Spread");
}

}  // namespace lark
