#pragma once

#include "engine/scene/component.h"

namespace lark {

class CPanel;
class SoftPurchaseItem;
class Text;

/// Has the player confirm a purchase in the coin store, and says when it is made.
class PromptManager final : public Component {
public:
    static constexpr int kConfirmation = 0;
    static constexpr int kSuccess = 1;

    static void Describe(Description<PromptManager>& type);

    void Ask(SoftPurchaseItem& entry);
    /// Says that the entry was bought.
    void Tell(SoftPurchaseItem& entry);
    /// Buys the entry last asked about or told of; Okay hides the confirmation at once, so one tap buys once.
    void AcceptTransaction();
    void OpenPanel(int panel);
    void CloseAllPanels();

    /// The first two show the entry's title.
    std::vector<Handle<Text>> messages;
    std::vector<Handle<CPanel>> panels;

private:
    void ShowTitle(const SoftPurchaseItem& entry);

    Handle<SoftPurchaseItem> pressedButton;
};

}  // namespace lark
