/*
 * Passes a picture and the size it must fill to the object's sprite renderer, which it looks up on
 * creation.
 */
#include "match3/pieces/visuals/sprite_helper.h"

#include "engine/render/sprite_renderer.h"

namespace lark {

void SpriteHelper::OnCreate() {
    renderer = Get<SpriteRenderer>();
}

void SpriteHelper::SetTeture(Sprite texture) {
    // Without a renderer, or before `OnCreate`, the call does nothing.
    if (!renderer) return;
    renderer->SetTexture("_Tex", texture);
    renderer->SetVector("_Size", renderer->LocalBounds().Size());
}

}  // namespace lark
