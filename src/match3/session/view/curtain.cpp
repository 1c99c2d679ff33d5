/*
 * Draws a tiled hem directly below the origin and, if asked, a plain body under it, both in the
 * object's tinted colour.
 */
#include "match3/session/view/curtain.h"

#include "engine/render/shapes.h"
#include "engine/scene/description.h"

namespace lark {
namespace {

/// Past the screen's edge on the widest board, in world units.
constexpr float kReach = 14;

}  // namespace

void Curtain::Describe(Description<Curtain>& type) {
    type.Base<Drawable>()
        .Field("hem", &Curtain::hem)
        .Field("hemSize", &Curtain::hemSize)
        .Field("hasBody", &Curtain::hasBody);
}

void Curtain::Draw(DrawList& list, const DrawState& state) {
    Shapes shapes(list, state.placement.toWorld, {.color = color * state.tint});
    // Rounded up to whole tiles, so none is cut at the sides: tiles 3 wide give 5 * 3 = 15.
    const float side = std::ceil(kReach / hemSize.x) * hemSize.x;
    shapes.Tiled(hem, {{-side, -hemSize.y}, {side, 0}}, hemSize);
    if (hasBody) shapes.Stretched({}, {{-side, -2 * kReach}, {side, -hemSize.y}});
}

}  // namespace lark
