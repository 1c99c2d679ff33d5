#pragma once

#include "engine/render/drawable.h"

namespace lark {

/// Fades and switches off everything on and under its object at once.
class CanvasGroup final : public DrawModifier {
public:
    static void Describe(Description<CanvasGroup>& type);

    void Modify(DrawState& state) const override { state.tint.a *= Clamp01(alpha); }

    float alpha = 1;
    /// When false, its controls still stop the pointer but do nothing.
    bool interactable = true;
    /// When false, the pointer passes through.
    bool blocksRaycasts = true;
};

}  // namespace lark
