#pragma once

#include "engine/math/affine.h"

namespace lark {

/// The part of the window that the game uses, measured in screen units from its centre. It is at least 1080 by 1920
/// of them: 1440 by 1920 at 3:4, 1080 by 2520 at 9:21. Beyond those shapes the window gets bars.
class Screen {
public:
    static constexpr Vec2 kSmallest{1080, 1920};
    static constexpr Vec2 kLargest{1440, 2520};

    static Vec2 Size();
    static Rect Bounds() { return Rect::Around({}, Size()); }
    static float PixelsPerUnit();

    /// Pixels are counted from the window's top left.
    static Vec2 FromPixels(Vec2 pixels);
    static Vec2 ToPixels(Vec2 point);
};

}  // namespace lark
