#pragma once

#include "engine/scene/binding.h"
#include "engine/ui/widget.h"

namespace lark {

class Button final : public Widget {
public:
    static void Describe(Description<Button>& type);

    Button() { pressedScale = 0.92f; }

    /// What a tap does: nothing unless it is interactable.
    void Click();

    void OnClick(const PointerEvent&) override { Click(); }

    SceneEvent<> onClick;
};

}  // namespace lark
