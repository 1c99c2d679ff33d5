#pragma once

#include "engine/scene/component.h"

namespace lark {

/// Switches between the tabs of the page "Store".
class StoreUIManager final : public Component {
public:
    static constexpr int kBoostersTab = 0;
    static constexpr int kCoinsTab = 1;
    static constexpr int kLivesTab = 2;

    static void Describe(Description<StoreUIManager>& type);

    /// Every panel is shown once, then the coins tab is opened.
    void Refresh();
    void OpenPanel(int tab);
    void ClosePanel(int tab);
    void CloseAllPanels();

    void OnCreate() override;

    std::vector<Handle<Object>> panels;
};

}  // namespace lark
