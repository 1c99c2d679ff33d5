#pragma once

#include "engine/render/painted.h"
#include "engine/render/sprite.h"

namespace lark {

/// Shows a sprite at its own size, with its pivot on the object. Without a sprite it shows nothing.
class SpriteRenderer : public Painted {
public:
    static void Describe(Description<SpriteRenderer>& type);

    void Draw(DrawList& list, const DrawState& state) override;

    /// The sprite's box in the object's own axes.
    Rect LocalBounds() const;
    Rect WorldBounds() const { return transform().ToWorld().Bounds(LocalBounds()); }

    Sprite sprite;
    bool flipX = false;
    bool flipY = false;

private:
    Affine ArtToLocal(float artUnit) const;
};

}  // namespace lark
