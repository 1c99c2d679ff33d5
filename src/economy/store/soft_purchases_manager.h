#pragma once

#include "core/localization_assistant.h"
#include "engine/render/sprite.h"

namespace lark {

class Button;
class SoftPurchaseItem;

/// Builds a list of things that coins buy.
class SoftPurchasesManager final : public Component, public ILocalized {
public:
    static void Describe(Description<SoftPurchasesManager>& type);

    /// The phrase keys of the names and the descriptions.
    std::vector<std::string> RequriedLocalizationKeys() const override;
    /// Disables a button of the key when the lives forbid it.
    static void UpdateLifeButtons(Button& button, std::string_view key);

    void OnStart() override { FillItems(); }

    // One element for each entry.
    /// Keys of soft_goods.h.
    std::vector<std::string> purchaseName;
    std::vector<int> quantity;
    /// Coins.
    std::vector<int> prices;
    /// Phrase keys.
    std::vector<std::string> names;
    std::vector<std::string> descriptions;
    std::vector<Sprite> productImages;
    Handle<SoftPurchaseItem> entryTemplate;
    Handle<Object> storeContainer;

private:
    void FillItems();
};

}  // namespace lark
