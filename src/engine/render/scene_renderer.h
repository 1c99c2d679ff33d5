#pragma once

#include "platform/bitmap.h"

namespace lark {

class Object;

/// Draws the running scene.
class SceneRenderer {
public:
    /// Leaves the frame for `Display::Present`.
    static void Draw();
    /// The two halves of `Draw`: the game's work, and the graphics driver's.
    static void BuildDrawList();
    static void Submit();
    /// Draws a complete picture, with every page that it shows, and gives it without the bars of a wide window.
    static platform::Bitmap Capture();
    /// Of the last frame.
    static int DrawCalls();
};

/// The length of an art unit in an object's own axes: 1 under a canvas, less in the world.
float ArtUnitOf(const Object& object);

}  // namespace lark
