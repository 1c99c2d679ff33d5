#include "match3/pieces/visuals/sprite_helper.h"

#include "engine/animation/clip_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"

namespace lark {

void SpriteHelper::Describe(Description<SpriteHelper>& type) {
    type.Field("show", &SpriteHelper::show).Field("hide", &SpriteHelper::hide);
}

void SpriteHelper::SetTeture(Sprite texture) {
    if (std::exchange(shown_, texture) == texture) return;
    if (texture) Require<SpriteRenderer>().sprite = texture;
    Require<ClipPlayer>().Play(texture ? show : hide);
}

}  // namespace lark
