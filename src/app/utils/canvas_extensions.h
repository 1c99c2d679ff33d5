#pragma once

#include "engine/math/vector.h"

namespace lark {
class Image;
}  // namespace lark

/// Fitting pictures into the interface.
namespace lark::CanvasExtensions {

/// Sizes the image to fit inside its parent's rectangle, less `padding` (a fraction) of it, in its picture's own
/// shape; a parent's sides count swapped while the image stands turned a quarter. No picture: no size. Without a
/// parent it stays as it is. Returns the size.
Vec2 SizeToParent(Image& image, float padding = 0);

}  // namespace lark::CanvasExtensions
