/*
 * Wears a block down one picture at a time as matches happen beside it. The destroy listener
 * passes matched neighbours to OnMatchBeside, which derived blocks override to filter or delay the
 * hit. A lost layer sheds its picture through OnChangeLayer, and Destroying reuses that with 0 to
 * shed whatever is left. GellyBlocker also spreads to other cells through its reaction.
 */
#include "match3/pieces/blocks/layer_object_block.h"

#include "app/project.h"
#include "engine/run_reset.h"
#include "engine/scene/description.h"
#include "match3/pieces/chips/stone_chip.h"
#include "match3/pieces/content/neighbours.h"
#include "match3/pieces/effects/effect.h"
#include "match3/session/board/field_assistant.h"

namespace lark {
namespace {

/// Destroys the picture of a layer, and leaves its effect behind.
void Shed(Object& picture) {
    if (IEffect* effect = picture.GetInChildren<IEffect>()) {
        // Moved out before the picture is destroyed, or the effect would go with its parent and
        // not be seen.
        effect->object().SetParent(FieldAssistant::main->sceneFolder.get());
        effect->Play();
    }
    picture.Destroy();
}

const RunReset kForgetCrush{[] { GellyBlocker::crushed = false; }};

}  // namespace

void LayerObjectBlock::Describe(Description<LayerObjectBlock>& type) {
    type.Base<ISlotContent>().Field("layerObjects", &LayerObjectBlock::layerObjects);
}

void LayerObjectBlock::Initialize() {
    IBlock::Initialize();
    Project::onSlotContentPrepareToDestroy.Add(*this, &LayerObjectBlock::OnContentDestroy);
}

void LayerObjectBlock::ShowLayers() {
    if (keepsAllPieces_) return;
    // With four pictures and 2 layers, indices 3 and 2 go and 0 and 1 stay. They are destroyed
    // without playing their effects, since no layer has been lost yet.
    for (int i = GetLayerCount() - 1; i >= layer; --i) {
        if (layerObjects[i]) layerObjects[i]->Destroy();
    }
}

void LayerObjectBlock::OnContentDestroy(ISlotContent& content) {
    if (IsMatchedBeside(content, *slot)) OnMatchBeside(content);
}

void LayerObjectBlock::OnMatchBeside(const ISlotContent&) {
    slot->HitAndScore();
}

void LayerObjectBlock::OnChangeLayer(int newLayer) {
    Perform("LayerDown");
    // The walk starts at the top on each call, so pictures shed earlier are passed over by the
    // handle test.
    for (int i = GetLayerCount() - 1; i >= newLayer; --i) {
        if (layerObjects[i]) Shed(*layerObjects[i]);
    }
}

Sequence LayerObjectBlock::Destroying() {
    OnChangeLayer(0);
    co_return;
}

void GellyBlocker::OnMatchBeside(const ISlotContent& chip) {
    if (!destroying() && !chip.Is<StoneChip>()) LayerObjectBlock::OnMatchBeside(chip);
}

bool GellyBlocker::GellyBlockerReaction::IsSource(const Slot& cell) const {
    return cell.block && cell.block->Is<GellyBlocker>();
}

void GellyBlocker::GellyBlockerReaction::SpreadTo(Slot& cell) const {
    // This block cannot contain a chip, so the cell is hit before the new one is added.
    cell.Hit();
    FieldAssistant::main->Add<GellyBlocker>(&cell);
}

void LampBlock::Describe(Description<LampBlock>& type) {
    type.Base<LayerObjectBlock>().Field("LampOff", &LampBlock::LampOff).Field("damage", &LampBlock::damage);
}

Sequence LampBlock::Destroying() {
    OnChangeLayer(0);
    if (slot) slot->gravity = true;
    co_return;
}

void LampBlock::OnMatchBeside(const ISlotContent& chip) {
    if (LampOff) LampOff->SetActive(false);
    ++score;
    // Tests for exactly 0: from 2, the first match leaves 1, the second leaves 0 and hits, and a
    // third leaves -1 and does nothing more.
    if (--damage == 0) LayerObjectBlock::OnMatchBeside(chip);
}

}  // namespace lark
