/*
 * One-time set-up for drawables. SetRandomSprite, SetSortingLayer and SpriteStretch do their work
 * in OnStart, so changing their fields afterwards has no effect; SpriteToUI waits for its action
 * to be called. Each relies on the object carrying the renderer that its settings ask for.
 */
#include "app/animators/sprite_components.h"

#include "app/utils/lists.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/trail.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"

namespace lark {

void SetRandomSprite::Describe(Description<SetRandomSprite>& type) {
    type.Field("target", &SetRandomSprite::target).Field("sprites", &SetRandomSprite::sprites);
}

void SetRandomSprite::OnStart() {
    // There is nothing to draw from an empty list, so the sprite already set stays.
    if (sprites.empty()) return;
    const Sprite sprite = CUtils::GetRandom(sprites);
    if (target == Target::Sprite) Require<SpriteRenderer>().sprite = sprite;
    if (target == Target::Image) Require<Image>().sprite = sprite;
}

void SetSortingLayer::Describe(Description<SetSortingLayer>& type) {
    type.Field("type", &SetSortingLayer::type).Field("sorting", &SetSortingLayer::sorting);
}

void SetSortingLayer::OnStart() {
    // The casts give all branches one common type, which the conditional operator needs. Sprite is
    // the fallback at the end.
    Drawable& drawable = type == SortingLayerType::Mesh       ? static_cast<Drawable&>(Require<MeshRenderer>())
                         : type == SortingLayerType::Particle ? static_cast<Drawable&>(Require<ParticleSystem>())
                         : type == SortingLayerType::Trail    ? static_cast<Drawable&>(Require<Trail>())
                                                              : static_cast<Drawable&>(Require<SpriteRenderer>());
    drawable.sortingLayer = sorting.layerID;
    drawable.order = sorting.order;
}

void SpriteStretch::Describe(Description<SpriteStretch>& type) {
    type.Field("KeepAspectRatio", &SpriteStretch::KeepAspectRatio);
}

void SpriteStretch::OnStart() {
    const Camera* camera = Camera::Main();
    const Rect bounds = Require<SpriteRenderer>().LocalBounds();
    // An empty sprite has no size to divide by.
    if (!camera || bounds.IsEmpty()) return;
    // Twice the top-right corner: the view of a camera at the origin.
    const Vec2 factor = 2.f * camera->View().max / bounds.Size();
    // With a view corner at (8, 5) and a sprite of 4 by 5, the factors are 4 and 2. Keeping the
    // aspect ratio takes 4 for both: the width fits and the height overflows, where the smaller
    // factor would leave gaps at the sides.
    transform().scale = KeepAspectRatio ? Vec2(std::max(factor.x, factor.y)) : factor;
}

void SpriteToUI::Describe(Description<SpriteToUI>& type) {
    type.Field("objects", &SpriteToUI::objects).Action("ConvertToUI", &SpriteToUI::ConvertToUI);
}

void SpriteToUI::ConvertToUI() {
    // The sprite renderer is left in place beside the new image.
    for (Object& each : Alive(objects)) each.Add<Image>().sprite = each.Require<SpriteRenderer>().sprite;
}

}  // namespace lark
