#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lark {

class Button;
class ITaskWindow;
class ItemHandler;
struct Item;
class QuorvLabel;
class SelectItem;

/// Lets the player try an item's designs on, and keep one or go back.
class ItemPopUp : public Component {
public:
    static void Describe(Description<ItemPopUp>& type);

    /// Fills the slots and previews the item's design, or the middle one when it has none.
    void SetUpPopUp(ItemHandler& item);
    void PreviewImage(int index, bool effect);
    void PopUpelementSelect();
    void ApplyImage(int index, bool effects);

    // These two do nothing unless a preview is on show, as when the popup is sliding away.
    void Accept();
    void Cancel(bool deactivatePopUp);

    void ClearPopUp();
    /// Takes that many stars, if the player has them.
    static bool ValidatePurchase(int cost);

    Handle<ItemHandler> currentSelectedObject;
    Handle<QuorvLabel> titleText;
    Handle<Button> pay;  ///< The popup's two buttons.
    Handle<Button> cancel;
    std::vector<Handle<SelectItem>> elements;
    Sprite defaultBackground;
    Sprite activeBackground;
    /// It was opened by paying for a task.
    bool tryingToPurchase = false;
    int currentPreview = 0;
    bool previewActive = false;

private:
    void MatchArrays(const Item& item);
};

}  // namespace lark
