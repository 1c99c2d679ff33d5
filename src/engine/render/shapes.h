#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace lark {

/// Draws sprites and meshes in one place with one paint. Where a sprite is empty, the shape is a flat colour.
class Shapes {
public:
    /// From here on a sprite skips so many texels that it needs smoothing. Just below, the loss is slight, and a
    /// crowd of such sprites is better left in one batch with the particles among them.
    static constexpr float kRaggedTexelsPerPixel = 2.5f;

    Shapes(DrawList& list, const Affine& transform, const Paint& paint)
        : list_(list), transform_(transform), paint_(paint) {}

    /// Stretches the sprite's box over `rect`.
    void Stretched(Sprite sprite, const Rect& rect) { Cropped(sprite, rect, rect); }
    /// The same, but only what lies inside `window`.
    void Cropped(Sprite sprite, const Rect& rect, const Rect& window);
    /// Keeps the sprite's borders at `borderScale` times their size, or smaller where they would not fit.
    void Sliced(Sprite sprite, const Rect& rect, float borderScale = 1);
    /// Repeats the sprite from the bottom left.
    void Tiled(Sprite sprite, const Rect& rect, Vec2 tileSize);
    /// The part that a hand sweeps from one angle to another, turning about the centre.
    void Sector(Sprite sprite, const Rect& rect, float fromDegrees, float toDegrees);
    void Triangles(const Mesh& mesh, Sprite sprite, Sprite secondSprite = {}, Vec2 uvScale = Vec2(1));

private:
    using Triangle = std::array<DrawList::Corner, 3>;

    /// Loads the sprite's texture. A fill for one that has none is invisible.
    DrawList::Fill FillOf(Sprite sprite) const;
    void SmoothIfShrunk(DrawList::Fill& fill, const SpriteData& sprite, const Rect& trim) const;
    void AddQuad(const Rect& rect, const Rect& uv, const DrawList::Fill& fill);
    void AddRepeating(const Triangle& triangle, Sprite sprite, const DrawList::Fill& fill);

    DrawList& list_;
    Affine transform_;
    Paint paint_;
};

}  // namespace lark
