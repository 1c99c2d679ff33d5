/*
 * Shows a layered cover by choosing a sprite for its layer, with a second set of sprites supplied
 * by the derived glass and carpet. A change of layer swaps the sprites and then plays its clip,
 * while destruction lasts as long as its own clip. The carpet's reaction only names the source
 * cells and adds the new carpet; its base class chooses the cell.
 */
#include "match3/pieces/modifiers/floor_cover.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"
#include "match3/pieces/effects/effect.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/goals/collection_goal.h"

namespace lark {

void FloorCover::Describe(Description<FloorCover>& type) {
    type.Base<ISlotContent>().Field("sprites", &FloorCover::sprites).Field("renderer", &FloorCover::renderer);
}

void Glass::Describe(Description<Glass>& type) {
    type.Base<FloorCover>().Field("glasses", &Glass::glasses).Field("glass", &Glass::glass);
}

void Carpet::Describe(Description<Carpet>& type) {
    type.Base<FloorCover>().Field("carpets", &Carpet::carpets).Field("carpet", &Carpet::carpet);
}

SpriteRenderer* Glass::Second() const {
    return glass.get();
}

SpriteRenderer* Carpet::Second() const {
    return carpet.get();
}

bool FloorCover::IsCompatibleWithGoal(const ILevelGoal& goal) const {
    const auto* collection = goal.As<CollectionGoal>();
    return collection && EqualContent(collection->target.get());
}

void FloorCover::ShowLayers() {
    // Layers count from 1 and sprites from 0, so layer 3 shows sprites[2]. Layer 0 is clamped and
    // still shows sprites[0]. `sprites` must have an entry for every layer, while a shorter second
    // set just keeps its last picture.
    const auto shown = static_cast<size_t>(std::clamp(layer, 1, GetLayerCount()) - 1);
    renderer->sprite = sprites[shown];
    if (SpriteRenderer* second = Second(); second && shown < SecondSprites().size()) {
        second->sprite = SecondSprites()[shown];
    }
}

void FloorCover::OnChangeLayer(int) {
    ShowLayers();
    Perform("LayerDown");
}

Sequence FloorCover::Destroying() {
    Perform("Destroying");
    co_await ClipEnd("Destroying");
}

bool CarpetReaction::IsSource(const Slot& slot) const {
    return slot.CheckModifier<Carpet>();
}

void CarpetReaction::SpreadTo(Slot& slot) const {
    FieldAssistant::main->Add<Carpet>(&slot);
}

}  // namespace lark
