#pragma once

#include "engine/scene/component.h"

namespace lark::Brisolt::Common::Quillmoor {
class LivesManager;
}

namespace lark {

class Button;
class Image;
class PromptManager;
class Text;

/// One entry of the coin store.
class SoftPurchaseItem final : public Component {
public:
    static void Describe(Description<SoftPurchaseItem>& type);

    /// Enables the button if the player can pay and the lives allow the entry.
    void UpdateButtons();
    /// Disables the button when the lives forbid the entry.
    void UpdateLifeButtons();
    /// Asks the player to confirm.
    void OnButtonShowNativeWindow();
    /// Pays `price` coins. False when nothing was bought, and then nothing was paid.
    bool ProcessPurchase(int price);

    void OnCreate() override;
    void OnEnable() override { UpdateButtons(); }

    Handle<Text> title;
    Handle<Text> description;
    Handle<Text> price;
    int pricecoins = 0;
    int quantity = 1;
    std::string item;  ///< A key of soft_goods.h.
    Handle<Image> image;
    Handle<Button> button;
    /// The scene's, unless given.
    Handle<PromptManager> prompt;
    Handle<Brisolt::Common::Quillmoor::LivesManager> liveM;
};

}  // namespace lark
