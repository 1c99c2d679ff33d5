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
    const Affine artToLocal = ArtToLocal(state.artUnit);

    // Only a far view counts, not the object's own scale: pieces that shrink away in a crowd of others would each
    // take a draw call for a moment's smoothness.
    const float texelsPerUnit = sprite.data().texels.Size().x / sprite.data().trim.Size().x;
    Paint paint = PaintIn(state);
    paint.smooth = texelsPerUnit >= Shapes::kRaggedTexelsPerPixel * list.PixelsPerUnit(artToLocal);
    Shapes(list, state.placement.toWorld * artToLocal, paint).Stretched(sprite, sprite.box());
    if (!overlay_) return;

    const Vec2 own = overlay_.box().Size() * state.artUnit;
    const float fit = std::min({1.f, overlaySize_.x / own.x, overlaySize_.y / own.y});
    const Rect area = Rect::Around(artToLocal.Bounds(sprite.box()).Centre(), own * fit);
    Shapes(list, state.placement.toWorld, Paint{.color = state.tint}).Stretched(overlay_, area);
}

void SpriteRenderer::SetTexture(std::string_view name, Sprite value) {
    if (name != "_Tex") return Painted::SetTexture(name, value);
    overlay_ = value;
}

void SpriteRenderer::SetVector(std::string_view name, Vec2 value) {
    if (name != "_Size") return Painted::SetVector(name, value);
    overlaySize_ = value;
}

Rect SpriteRenderer::LocalBounds() const {
    return ArtToLocal(ArtUnitOf(object())).Bounds(sprite.box());
}

std::vector<Vec2> SpriteRenderer::LocalOutline(float margin) const {
    if (!sprite) return {};
    const SpriteData& data = sprite.data();
    const Affine toLocal = ArtToLocal(ArtUnitOf(object()));

    // Down the right side and up the left: each band adds to both ends of what is there.
    std::vector<Vec2> points;
    for (const Rect& solid : data.bands.empty() ? std::vector{data.trim} : data.bands) {
        const Rect band = solid.Grown({margin, 0});
        points.insert(points.begin(), {toLocal.Point(band.min), toLocal.Point(band.At({0, 1}))});
        points.insert(points.end(), {toLocal.Point(band.max), toLocal.Point(band.At({1, 0}))});
    }
    return points;
}

Affine SpriteRenderer::ArtToLocal(float artUnit) const {
    return Affine::From({}, 0, Vec2(flipX ? -1 : 1, flipY ? -1 : 1) * artUnit);
}

}  // namespace lark
