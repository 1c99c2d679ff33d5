/*
 * Keeps one tab of the store open at a time by switching panel objects on and off. A tab is an
 * index into panels, so their order in that list must match the constants: 0 boosters, 1 coins, 2
 * lives.
 */
#include "app/pages/store_ui_manager.h"

#include "engine/scene/description.h"

namespace lark {

void StoreUIManager::Describe(Description<StoreUIManager>& type) {
    type.Field("panels", &StoreUIManager::panels)
        .Action("Refresh", &StoreUIManager::Refresh)
        .Action("OpenPanel", &StoreUIManager::OpenPanel)
        .Action("ClosePanel", &StoreUIManager::ClosePanel)
        .Action("CloseAllPanels", &StoreUIManager::CloseAllPanels);
}

void StoreUIManager::OnCreate() {
    Refresh();
}

void StoreUIManager::Refresh() {
    for (Object& panel : Alive(panels)) panel.SetActive(true);
    CloseAllPanels();
    OpenPanel(kCoinsTab);
}

void StoreUIManager::OpenPanel(int tab) {
    CloseAllPanels();
    // `at` checks the index, so with three panels tab 3 throws instead of reading past the end.
    panels.at(tab)->SetActive(true);
}

void StoreUIManager::ClosePanel(int tab) {
    panels.at(tab)->SetActive(false);
}

void StoreUIManager::CloseAllPanels() {
    for (Object& panel : Alive(panels)) panel.SetActive(false);
}

}  // namespace lark
