#include "match3/pieces/blocks/safe_box_blocker.h"

#include <pugixml.hpp>

#include "engine/scene/description.h"
#include "match3/pieces/content/layers.h"
#include "match3/session/level/slot_settings.h"

namespace lark {

void SafeBoxBlocker::Describe(Description<SafeBoxBlocker>& type) {
    type.Base<CountingBlock>().Field("color", [](SafeBoxBlocker& safe) -> ItemColor& { return safe._color; });
}

void SafeBoxBlocker::Initialize() {
    IBlock::Initialize();
    ShowCount(blowsLeft_);
}

int SafeBoxBlocker::Hit(const OptionalHitContext& hit) {
    if (hit || destroying()) return 0;
    if (blowsLeft_ > 0) ShowCount(--blowsLeft_);
    if (blowsLeft_ == 0) return IBlock::Hit(hit);

    Perform("LayerDown");
    return kBlows - blowsLeft_;
}

void SafeBoxBlocker::Serialize(pugi::xml_node& element) const {
    WriteColor(element);
    element.append_attribute(Layers::kKey) = blowsLeft_;
}

void SafeBoxBlocker::Deserialize(const pugi::xml_node& element, SlotContent& info) const {
    ReadColor(element, info);
    info[Layers::kKey].SetInt(element.attribute(Layers::kKey).as_int());
}

}  // namespace lark
