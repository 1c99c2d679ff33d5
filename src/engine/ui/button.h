#pragma once

#include "engine/math/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/binding.h"
#include "engine/ui/widget.h"

namespace lark {

class Image;
class Text;

class Button final : public Widget {
public:
    static void Describe(Description<Button>& type);

    Button() { pressedScale = 0.92f; }

    /// What a tap does: nothing unless it is interactable.
    void Click();

    void OnClick(const PointerEvent&) override { Click(); }
    void OnEnable() override { ShowState(); }
    void OnLateFrame() override { ShowState(); }

    SceneEvent<> onClick;

    // While `interactable` is off, the face and the label's outline turn grey. Either may be left out.
    Handle<Image> face;
    Sprite greyFace;
    Handle<Text> label;
    Color greyOutline;

private:
    void ShowState();

    bool isGrey_ = false;
    Sprite ownFace_;
    Color ownOutline_;
};

}  // namespace lark
