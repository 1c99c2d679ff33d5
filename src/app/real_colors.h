#pragma once

#include "app/item_color.h"
#include "engine/math/color.h"

namespace lark {

struct RealColors {
    /// The tint of effects and highlights of a chip's colour. White unless the colour is physical.
    static constexpr Color Get(ItemColor color) {
        switch (color) {
            case ItemColor::Red: return {0.85f, 0.11f, 0};
            case ItemColor::Green: return {0.59f, 0.9f, 0.09f};
            case ItemColor::Blue: return {0.04f, 0.41f, 0.99f};
            case ItemColor::Yellow: return {1, 0.84f, 0};
            case ItemColor::Purple: return {0.5f, 0.18f, 0.89f};
            case ItemColor::Orange: return {1, 0.39f, 0};
            default: return Color::White();
        }
    }
};

}  // namespace lark
