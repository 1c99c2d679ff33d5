#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "platform/bitmap.h"

namespace lark {

/// A sprite made at run time, such as an avatar or a capture: one art unit a pixel unless told otherwise, with the
/// pivot at its centre. Copies share the pixels. When the last is gone they are freed, and whatever still shows the
/// sprite draws nothing.
class OwnedSprite {
public:
    OwnedSprite() = default;
    /// `pixelsPerUnit` of the picture make one art unit.
    explicit OwnedSprite(platform::Bitmap pixels, float pixelsPerUnit = 1);

    /// From the content of a PNG or JPEG file; empty when it is neither.
    static OwnedSprite Decode(std::string_view file);

    explicit operator bool() const { return pixels_ != nullptr; }
    Sprite sprite() const;

private:
    struct Pixels;
    std::shared_ptr<Pixels> pixels_;
};

}  // namespace lark
