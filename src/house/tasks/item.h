#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace lark {

enum class TypeOfElement {
    Chair,
    Bed,
    Sofa,
    Rug,
    Window,
    Kitchen,
    Fridge,
    Wallpaper,
    Plant,
    Desk,
    Table,
    Frame,
    Dresser,
    TV_Stand,
    Floor,
    Night_Stand,
    Book_Shelf,
    Bench,
    Kitchen_Top,
    Kitchen_Island,
    Cupboard,
    Door,
    Extra,
    Microwave,
    Clock,
    Couch,
};

/// One look of a piece of furniture.
struct ItemVariables {
    std::string name;  ///< A phrase key.
    Sprite sprite;
    Sprite thumbnail;
};

/// A piece of furniture with all its looks.
struct Item {
    std::string id;
    std::string itemName;  ///< In the player's language, shown as it stands.
    TypeOfElement objectType = TypeOfElement::Extra;
    /// The worn look first, then the designs.
    std::vector<ItemVariables> items;
};

/// "living/sofa", or with its kind "living/sofa Sofa", named by the phrase "Items/living/sofa". The looks are the
/// sprites rooms/living/FAMILY/sofa, which must all exist. An empty text is no item.
bool ParseValue(std::string_view text, Item& item);
/// Names the item again in the player's language, after the language changes.
void ReadName(Item& item);

}  // namespace lark
