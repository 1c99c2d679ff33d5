#include "app/animators/sprite_components.h"

#include "app/utils/lists.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"

namespace lark {

void ShowSprite(const Object& object, Sprite sprite) {
    if (auto* renderer = object.Get<SpriteRenderer>()) renderer->sprite = sprite;
    if (auto* image = object.Get<Image>()) image->sprite = sprite;
}

void SetRandomSprite::Describe(Description<SetRandomSprite>& type) {
    type.Field("sprites", &SetRandomSprite::sprites);
}

void SetRandomSprite::OnStart() {
    if (!sprites.empty()) ShowSprite(object(), CUtils::GetRandom(sprites));
}

void SetSortingLayer::Describe(Description<SetSortingLayer>& type) {
    type.Field("sorting", &SetSortingLayer::sorting);
}

void SetSortingLayer::OnStart() {
    Drawable& drawable = Require<Drawable>();
    drawable.sortingLayer = sorting.layerID;
    drawable.order = sorting.order;
}

void SpriteStretch::Describe(Description<SpriteStretch>& type) {
    type.Field("KeepAspectRatio", &SpriteStretch::KeepAspectRatio);
}

void SpriteStretch::OnStart() {
    const Camera* camera = Camera::Main();
    const Rect bounds = Require<SpriteRenderer>().LocalBounds();
    if (!camera || bounds.IsEmpty()) return;
    const Vec2 factor = camera->View().Size() / bounds.Size();
    transform().scale = KeepAspectRatio ? Vec2(std::max(factor.x, factor.y)) : factor;
}

void SpriteToUI::Describe(Description<SpriteToUI>& type) {
    type.Field("objects", &SpriteToUI::objects).Action("ConvertToUI", &SpriteToUI::ConvertToUI);
}

void SpriteToUI::ConvertToUI() {
    for (Object& each : Alive(objects)) each.Add<Image>().sprite = each.Require<SpriteRenderer>().sprite;
}

}  // namespace lark
