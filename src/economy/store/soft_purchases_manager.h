#pragma once

#include "core/localization_assistant.h"
#include "engine/render/sprite.h"

namespace lark {

class Button;
class SoftPurchaseItem;

/// Builds a list of things that coins buy.
class SoftPurchasesManager final : public Component, public ILocalized {
public:
    struct Row {
        static void Describe(Description<Row>& type);

        std::string NameKey() const { return "item/" + purchaseName + "/name"; }
        std::string DescriptionKey() const { return "item/" + purchaseName + "/description"; }

        std::string purchaseName;  ///< A key of soft_goods.h.
        int quantity = 1;
        int price = 0;
        Sprite productImage;
    };

    static void Describe(Description<SoftPurchasesManager>& type);

    std::vector<std::string> RequriedLocalizationKeys() const override;
    /// Disables a button of the key when the lives forbid it.
    static void UpdateLifeButtons(Button& button, std::string_view key);

    void OnCreate() override { FillItems(); }

    std::vector<Row> rows;
    Handle<SoftPurchaseItem> entryTemplate;
    Handle<Object> storeContainer;

private:
    void FillItems();
};

}  // namespace lark
