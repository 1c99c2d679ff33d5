/*
 * Runs the dialog around a purchase with coins. `Ask` and `Tell` both remember the entry, put its
 * title on the messages and switch to one panel; `AcceptTransaction` then acts on the remembered
 * entry. A purchase that succeeds comes back through `Tell`, which swaps the confirmation for the
 * success panel.
 */
#include "economy/store/prompt_manager.h"

#include "app/pages/c_panel.h"
#include "economy/store/soft_purchase_item.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace lark {

void PromptManager::Describe(Description<PromptManager>& type) {
    type.Field("messages", &PromptManager::messages)
        .Field("panels", &PromptManager::panels)
        .Action("AcceptTransaction", &PromptManager::AcceptTransaction)
        .Action("OpenPanel", &PromptManager::OpenPanel)
        .Action("CloseAllPanels", &PromptManager::CloseAllPanels);
}

void PromptManager::Ask(SoftPurchaseItem& entry) {
    pressedButton = entry;
    ShowTitle(entry);
    OpenPanel(kConfirmation);
}

void PromptManager::ShowTitle(const SoftPurchaseItem& entry) {
    // With three messages the first two change; with one, just that one. Empty handles are
    // skipped.
    for (size_t i = 0; i < std::min<size_t>(messages.size(), 2); ++i) {
        if (messages[i]) messages[i]->text = entry.title->text;
    }
}

void PromptManager::Tell(SoftPurchaseItem& entry) {
    pressedButton = entry;
    ShowTitle(entry);
    OpenPanel(kSuccess);
}

void PromptManager::AcceptTransaction() {
    const Handle<SoftPurchaseItem> entry = pressedButton;
    if (!entry) return;
    entry->ProcessPurchase(entry->pricecoins);
    // Comes after the purchase, because a successful `ProcessPurchase` sets `interactable` afresh.
    if (entry->item == "life6" || entry->item == "life7" || entry->item == "life8") entry->button->interactable = false;
}

// An index that matches no panel, such as -1, hides them all.
void PromptManager::OpenPanel(int panel) {
    for (int index = 0; index < std::ssize(panels); ++index)
        panels[index]->SetVisible(index == panel, /*immediate=*/true);
}

void PromptManager::CloseAllPanels() {
    for (CPanel& panel : Alive(panels)) panel.SetVisible(false, /*immediate=*/true);
}

}  // namespace lark
