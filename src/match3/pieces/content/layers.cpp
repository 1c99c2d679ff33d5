/*
 * Carries the layer count between a piece, its level info and saved XML under one key.
 */
#include "match3/pieces/content/layers.h"

#include <pugixml.hpp>

#include "match3/session/level/slot_settings.h"

namespace lark {

int Layers::LayerIn(const SlotContent& info) {
    return info[kKey].Int();
}

void Layers::WriteLayer(pugi::xml_node& element) const {
    element.append_attribute(kKey) = layer;
}

void Layers::ReadLayer(const pugi::xml_node& element, SlotContent& info) {
    // A missing attribute reads as 0.
    info[kKey].SetInt(element.attribute(kKey).as_int());
}

}  // namespace lark
