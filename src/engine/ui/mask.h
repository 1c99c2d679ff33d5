#pragma once

#include "engine/render/drawable.h"

namespace lark {

/// What lies outside its object's rectangle is neither drawn nor touched.
class Mask final : public DrawModifier {
public:
    void Modify(DrawState& state) const override {
        const Rect window = state.placement.toWorld.Bounds(state.placement.rect);
        state.clip = state.clip ? state.clip->Intersection(window) : window;
    }
};

}  // namespace lark
