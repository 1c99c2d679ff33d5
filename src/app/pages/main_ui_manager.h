#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lark {

class Image;
class Text;

/// One tab of a row, with an `Image` on its object and a `Text` under it.
class MainUIButton final : public Component {
public:
    static void Describe(Description<MainUIButton>& type);

    void BecomeActive();
    void BecomeInactive();

    // Each gives one tab of the row the active sprite, and the others the inactive one.
    void ResetOrder() { OrderByInt(0); }
    void OrderByInt(int place);
    void NewActiveButtons();

    Sprite active_sprite;
    Sprite inactive_sprite;

    // Taken when the button is placed.
    Handle<Image> buttonState;
    Handle<Text> text;  ///< Under its first child.
    Color mainColor;    ///< Of that text, which an inactive tab takes again.

    void OnPlace() override;
};

/// A window of tabs, exactly one of which is open. The window is its first child, and starts closed.
class MainUIManager final : public Component {
public:
    static void Describe(Description<MainUIManager>& type);

    void OpenPanel(int number);
    void CloseAllPanels();
    void open() { object().SetActive(true); }
    void close() { object().SetActive(false); }

    /// `Buttons[i]` is the tab of `Panels[i]`.
    std::vector<Handle<Object>> Panels;
    std::vector<Handle<MainUIButton>> Buttons;
    Handle<Object> prompt;
    Handle<Object> mainCanvas;           ///< The first child, taken when it starts.
    Handle<Component> analyticsManager;  ///< Taken from `Locator` when it starts.

    void OnStart() override;

private:
    void ShowOnly(size_t number);
};

}  // namespace lark
