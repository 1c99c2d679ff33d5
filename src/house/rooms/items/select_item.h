#pragma once

#include "engine/scene/component.h"

namespace lark {

class Image;
class ItemPopUp;

/// One design's card in the design popup.
class SelectItem : public Component {
public:
    static void Describe(Description<SelectItem>& type);

    void OnPointerClick();

    /// The design's number, from 1.
    int index = 1;
    Handle<Image> backgroundImage;
    Handle<Image> elementImage;
    Handle<ItemPopUp> popUp;
};

}  // namespace lark
