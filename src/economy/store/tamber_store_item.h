#pragma once

#include "economy/store/store_entries.h"

namespace lark {

class Button;
class Image;
class Text;

/// The card of one entry of the store.
class TamberStoreItem final : public Component {
public:
    static void Describe(Description<TamberStoreItem>& type);

    void Show(const StoreItem& shown);
    void Refresh();
    void Purchase();

    void OnCreate() override;
    void OnEnable() override { Refresh(); }

    Handle<Text> price;
    Handle<Button> purchaseButton;
    Handle<Image> icon;
    Handle<Text> title;
    /// The name of the coin's picture inside the price.
    std::string coinIcon = "Gem";
    StoreItem item;
    /// The analytics reporter, when one was there as the card was made.
    Handle<Object> analyticsManager;

private:
    bool IsAvailable() const;
    void ShowPrice();
};

/// The header above one section's cards.
class TamberStoreGroup final : public Component {
public:
    static void Describe(Description<TamberStoreGroup>& type);

    void Refresh();

    void OnCreate() override;
    void OnEnable() override { Refresh(); }

    Handle<Text> title;
    Handle<Text> description;
    StoreGroup group;
};

}  // namespace lark
