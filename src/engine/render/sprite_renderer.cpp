#include "engine/render/sprite_renderer.h"

#include "engine/render/scene_renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/description.h"

namespace lark {

void SpriteRenderer::Describe(Description<SpriteRenderer>& type) {
    type.Base<Painted>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

void SpriteRenderer::Draw(DrawList& list, const DrawState& state) {
    if (!sprite) return;
    Shapes(list, state.placement.toWorld * ArtToLocal(state.artUnit), PaintIn(state)).Stretched(sprite, sprite.box());
}

Rect SpriteRenderer::LocalBounds() const {
    return ArtToLocal(ArtUnitOf(object())).Bounds(sprite.box());
}

Affine SpriteRenderer::ArtToLocal(float artUnit) const {
    return Affine::From({}, 0, Vec2(flipX ? -1 : 1, flipY ? -1 : 1) * artUnit);
}

}  // namespace lark
