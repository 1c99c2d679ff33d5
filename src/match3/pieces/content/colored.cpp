/*
 * Settles a piece's starting colour and keeps it in saved XML as the enum's integer. `ColorIn`
 * replaces only an unknown colour, while `Decided` replaces any that is not physical.
 */
#include "match3/pieces/content/colored.h"

#include <pugixml.hpp>

#include "match3/session/board/running_level.h"
#include "match3/session/level/slot_settings.h"

namespace lark {

ItemColor PieceColor::ColorIn(const SlotContent& info) {
    const ItemColor color = info["color"].ItemColor;
    return ItemColorUtils::IsUnknown(color) ? RunningLevel::RandomColor() : color;
}

ItemColor PieceColor::Decided(ItemColor color) {
    return ItemColorUtils::IsPhysicalColor(color) ? color : RunningLevel::RandomColor();
}

void PieceColor::WriteColor(pugi::xml_node& element) const {
    element.append_attribute("color") = static_cast<int>(color());
}

void PieceColor::ReadColor(const pugi::xml_node& element, SlotContent& info) {
    // A missing attribute reads as 0, and so gives the colour of that value.
    info["color"].ItemColor = static_cast<ItemColor>(element.attribute("color").as_int());
}

}  // namespace lark
