/*
 * Lets a drawn chain preview, and then deal, several layers of damage to a numbered block.
 * Pressing the block subscribes it to the chain's events: a change of the chain shows the layers
 * that would be left, and the release stores the number of plain chips in damage. The next Hit
 * spends that number. Unpressing ends the subscriptions and shows the real layers again, so the
 * release has to arrive before the unpress for the chain to count.
 */
#include "match3/pieces/blocks/counter_block.h"

#include "app/project.h"
#include "core/collections.h"
#include "engine/scene/description.h"
#include "engine/ui/text.h"
#include "match3/pieces/chips/simple_chip.h"
#include "match3/session/board/running_level.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_info.h"

namespace lark {
void CounterBlock::OnSetupByContentInfo(Slot& into, SlotContent& info) {
    Layered::OnSetupByContentInfo(into, info);
    // Metal keeps its own look, whatever its colour.
    if (Is<MetalBox>()) {
        SetColor(ColorIn(info));
    } else {
        Repaint(ColorIn(info));
    }
    into.gravity = false;
}

void CounterBlock::OnPress() {
    IBlock::OnPress();
    pressed = true;
    // The chain that holds it is all it listens to.
    Project::onStackCountChanged.Add(*this, &CounterBlock::OnStackCountChanged);
    Project::onReleaseStack.Add(*this, &CounterBlock::OnReleaseStack);
}

void CounterBlock::OnUnpress() {
    IBlock::OnUnpress();
    pressed = false;
    Project::onStackCountChanged.Remove(*this);
    Project::onReleaseStack.Remove(*this);
    ShowLayers();
}

void CounterBlock::ShowLayers() {
    ShowCount(layer);
    // ShowCount hides a count of 0, so the counter is switched on after it; the other order would
    // leave it hidden.
    counter->object().SetActive(true);
}

void CounterBlock::OnStackCountChanged() {
    if (!CountStack()) return;
    // With 5 layers and 3 plain chips it shows 2. With 7 chips the count is -2, and the counter is
    // hidden.
    ShowCount(layer - stack);
    if (sound) sound->Play("StackChanged");
}

void CounterBlock::OnReleaseStack(const std::vector<Handle<Slot>>& chain) {
    damage = pressed ? CountSimpleChips(chain) : 0;
}

int CounterBlock::Hit(const OptionalHitContext& hit) {
    int score = 0;
    // The exchange clears damage before the first blow, so a later hit counts once again. A stored
    // 3 gives three blows, and a stored 0 is raised to one.
    for (int blows = std::max(std::exchange(damage, 0), 1); blows > 0; --blows) score += IBlock::Hit(hit);
    return score;
}

void CounterBlock::OnChangeLayer(int) {
    SessionInfo::current->AddScorePoint(1);
    if (pressed) OnUnpress();
    Perform("LayerDown");
    ShowLayers();
}

std::vector<std::string> CounterBlock::GetSoundNames() const {
    std::vector<std::string> names = IBlock::GetSoundNames();
    names.emplace_back("StackChanged");
    return names;
}

void CounterBlock::Serialize(pugi::xml_node& element) const {
    WriteColor(element);
    WriteLayer(element);
}

void CounterBlock::Deserialize(const pugi::xml_node& element, SlotContent& info) {
    ReadColor(element, info);
    ReadLayer(element, info);
}

void MetalBox::OnSetup(Slot& into) {
    into.Hit();
}

int MetalBox::Hit(const OptionalHitContext& hit) {
    // A hit without a context goes through, as does one whose reason is BombExplosion; any other
    // reason returns 0 and takes no layer.
    return hit && hit->reason != HitReason::BombExplosion ? 0 : CounterBlock::Hit(hit);
}

}  // namespace lark
