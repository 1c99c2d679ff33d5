/*
 * Converts between window pixels and the game's screen units, at the scale that just fits the
 * smallest area into the window.
 */
#include "engine/render/screen.h"

#include "platform/display.h"

namespace lark {
namespace {

// Screen units have y up, pixels have y down.
constexpr Vec2 kFlip{1, -1};

Vec2 WindowSize() {
    return glm::max(platform::Display::Get().PixelSize(), 1);
}

}  // namespace

// A window of 540 by 1200 pixels allows 0.5 across and 0.625 down. The smaller wins, and Size
// becomes 1080 by 2400.
float Screen::PixelsPerUnit() {
    const Vec2 fit = WindowSize() / kSmallest;
    return std::min(fit.x, fit.y);
}

Vec2 Screen::Size() {
    return glm::min(WindowSize() / PixelsPerUnit(), kLargest);
}

Vec2 Screen::FromPixels(Vec2 pixels) {
    return (pixels - WindowSize() / 2.f) * kFlip / PixelsPerUnit();
}

Vec2 Screen::ToPixels(Vec2 point) {
    return point * PixelsPerUnit() * kFlip + WindowSize() / 2.f;
}

}  // namespace lark
