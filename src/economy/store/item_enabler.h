#pragma once

#include "engine/scene/component.h"

namespace lark {

class Button;
class Image;
class NewItemScriptable;
class Text;

/// The card of one of `Purchaser`'s packs.
class itemEnabler final : public Component {
public:
    enum class ItemType { Pack, Single };

    static void Describe(Description<itemEnabler>& type);

    /// Buys once a showing.
    void PlayButton();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { clicked = false; }

    Handle<NewItemScriptable> data;
    Handle<Text> PackNameOrTotalCoins;
    Handle<Text> Coins;
    Handle<Text> Price;
    /// Seven slots, each with a label, for the boosters of a bundle.
    Handle<Object> Boosters;
    Handle<Image> icon;
    ItemType item_type = ItemType::Pack;

private:
    void ShowBundle();
    void ShowPrice();

    /// The first button among its children.
    Handle<Button> btn;
    bool clicked = false;
};

}  // namespace lark
