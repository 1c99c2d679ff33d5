/*
 * Counts down direct blows on a safe and opens it at the last one. The counter shows damage,
 * except while a drawn chain holds the safe: OnPress subscribes to the chain's changes, and
 * OnUnpress unsubscribes and puts the blows left back on show.
 */
#include "match3/pieces/blocks/safe_box_blocker.h"

#include <pugixml.hpp>

#include "app/project.h"
#include "engine/scene/description.h"
#include "match3/pieces/content/layers.h"
#include "match3/session/level/slot_settings.h"

namespace lark {

void SafeBoxBlocker::Describe(Description<SafeBoxBlocker>& type) {
    type.Base<Counting<IBigBlock>>().Field("color", [](SafeBoxBlocker& safe) -> ItemColor& { return safe._color; });
}

void SafeBoxBlocker::Initialize() {
    IBlock::Initialize();
    ShowCount(damage);
}

int SafeBoxBlocker::Hit(const OptionalHitContext& hit) {
    // A hit that carries a context is refused whatever its reason, so just bare hits count as
    // blows.
    if (hit || destroying()) return 0;
    ++score;
    ShowCount(--damage);
    // From 4, the first three blows return 1, 2 and 3, the running score; the fourth brings damage
    // to 0 and goes on to the base hit.
    if (damage != 0) return score;
    return IBlock::Hit(hit);
}

void SafeBoxBlocker::OnPress() {
    IBlock::OnPress();
    pressed = true;
    Project::onStackCountChanged.Add(*this, &SafeBoxBlocker::OnStackCountChanged);
}

void SafeBoxBlocker::OnUnpress() {
    IBlock::OnUnpress();
    pressed = false;
    Project::onStackCountChanged.Remove(*this);
    ShowCount(damage);
}

// A chain through it deals no blow, so its blows stay as they are; the counter gives way to the chain meanwhile.
void SafeBoxBlocker::OnStackCountChanged() {
    // While layer is at its initial 0, three plain chips give -3 and the counter is hidden.
    if (CountStack()) ShowCount(layer - stack);
}

void SafeBoxBlocker::Serialize(pugi::xml_node& element) const {
    WriteColor(element);
    element.append_attribute(Layers::kKey) = layer;
}

void SafeBoxBlocker::Deserialize(const pugi::xml_node& element, SlotContent& info) {
    ReadColor(element, info);
    // A missing attribute reads as 0.
    info[Layers::kKey].SetInt(element.attribute(Layers::kKey).as_int());
}

}  // namespace lark
