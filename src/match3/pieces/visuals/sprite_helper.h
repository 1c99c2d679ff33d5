#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lark {

class SpriteRenderer;

/// Lays a picture over the sprite of its object: the marker on a chip of a tap level, which tells what bomb its area
/// would leave.
class SpriteHelper final : public Component {
public:
    /// Sets the renderer's "_Tex" to the picture and its "_Size" to the renderer's size. No picture takes it away.
    void SetTeture(Sprite texture);

    Handle<SpriteRenderer> renderer;

    void OnCreate() override;
};

}  // namespace lark
