/*
 * Passes clicks on to `onClick` and swaps the face and outline for grey ones while `interactable`
 * is off, keeping the button's own to put back later.
 */
#include "engine/ui/button.h"

#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lark {

void Button::Describe(Description<Button>& type) {
    type.Base<Widget>()
        .Field("onClick", &Button::onClick)
        .Field("face", &Button::face)
        .Field("greyFace", &Button::greyFace)
        .Field("label", &Button::label)
        .Field("greyOutline", &Button::greyOutline)
        .Action("Click", &Button::Click);
}

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::ShowState() {
    // Goes on only when the state has changed; a second pass while grey would store the grey
    // sprite as the button's own.
    if (std::exchange(isGrey_, !interactable) == !interactable) return;
    if (isGrey_) {
        if (face) ownFace_ = std::exchange(face->sprite, greyFace);
        if (label) ownOutline_ = std::exchange(label->look.outlineColor, greyOutline);
    } else {
        // A sprite that was set while the button was grey is kept.
        if (face && face->sprite == greyFace) face->sprite = ownFace_;
        if (label) label->look.outlineColor = ownOutline_;
    }
}

}  // namespace lark
