/*
 * Keeps at most one panel of the store open and the tabs in step with it. A tab that is switched
 * on, `Show` and `Refresh` all go through `OpenPanel`, which takes the same index for panel and
 * tab.
 */
#include "economy/store/store_ui_manager.h"

#include "app/pages/ui_assistant.h"
#include "engine/scene/description.h"
#include "engine/ui/toggle.h"

namespace lark {

void StoreUIManager::Describe(Description<StoreUIManager>& type) {
    type.Field("panels", &StoreUIManager::panels)
        .Field("tabs", &StoreUIManager::tabs)
        .Action("Show", &StoreUIManager::Show)
        .Action("Refresh", &StoreUIManager::Refresh)
        .Action("OpenPanel", &StoreUIManager::OpenPanel)
        .Action("ClosePanel", &StoreUIManager::ClosePanel)
        .Action("CloseAllPanels", &StoreUIManager::CloseAllPanels);
}

void StoreUIManager::OnCreate() {
    for (int tab = 0; tab < std::ssize(tabs); ++tab) {
        tabs[tab]->onValueChanged.Add(*this, [tab](StoreUIManager& self, bool isOn) {
            // Switching a tab off is ignored, because the tab switched on closes the other panels
            // through `OpenPanel`.
            if (isOn) self.OpenPanel(tab);
        });
    }
    Refresh();
}

void StoreUIManager::Refresh() {
    // Each living panel is activated before all are closed, even one that started out inactive.
    for (Object& panel : Alive(panels)) panel.SetActive(true);
    CloseAllPanels();
    OpenPanel(kCoinsTab);
}

void StoreUIManager::Show(int tab) {
    OpenPanel(tab);
    UIAssistant::main->ShowPage("Store");
}

void StoreUIManager::OpenPanel(int tab) {
    // Closing comes first, so `OpenPanel(1)` leaves just panel 1 active and tab 1 on, whatever was
    // open before.
    CloseAllPanels();
    panels.at(tab)->SetActive(true);
    for (int index = 0; index < std::ssize(tabs); ++index) tabs[index]->isOn = index == tab;
}

void StoreUIManager::ClosePanel(int tab) {
    panels.at(tab)->SetActive(false);
}

void StoreUIManager::CloseAllPanels() {
    for (Object& panel : Alive(panels)) panel.SetActive(false);
}

}  // namespace lark
