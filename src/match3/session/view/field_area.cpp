/*
 * Publishes the layout rectangle meant for the board as static figures, from which `GameCamera`
 * works out its size and place.
 */
#include "match3/session/view/field_area.h"

#include "engine/render/drawable.h"
#include "engine/scene/scenes.h"
#include "match3/session/view/game_camera.h"

namespace lark {

FieldArea* FieldArea::Main() {
    if (!main) {
        if (FieldArea* found = Scenes::Find<FieldArea>()) main = *found;
    }
    return main.get();
}

void FieldArea::OnCreate() {
    rect = &transform();
    // The rectangle only says where the board goes; it is never drawn.
    if (auto* graphic = Get<Drawable>()) graphic->SetEnabled(false);
}

void FieldArea::OnEnable() {
    // Set before the camera is told, because its `OnScreenResize` comes back here through `Main`.
    main = *this;
    UpdateParameters();
    if (GameCamera::main) GameCamera::main->OnScreenResize();
}

void FieldArea::UpdateParameters() {
    // Before `OnCreate` has run, the figures stay as they were.
    if (!rect) return;
    position = rect->position;
    screen_size = object().parent() ? object().parent()->transform().LocalRect().Size() : Vec2{};
    size = rect->LocalRect().Size();
}

}  // namespace lark
