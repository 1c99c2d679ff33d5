#pragma once

#include "app/project.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "match3/session/view/game_camera.h"
#include "platform/display.h"

namespace lark::tool {

/// A finger on the board, which is lifted at the latest when this ends. Points are in cells.
class Finger {
public:
    explicit Finger(Vec2 point) : point_(point) { Post(Kind::PointerDown); }
    Finger(const Finger&) = delete;
    Finger& operator=(const Finger&) = delete;
    ~Finger() { Post(Kind::PointerUp); }

    void MoveTo(Vec2 point) {
        point_ = point;
        Post(Kind::PointerMove);
    }
    void MoveBy(Vec2 step) { MoveTo(point_ + step); }

private:
    using Kind = platform::DisplayEvent::Kind;

    void Post(Kind kind) {
        if (kind != Kind::PointerUp) {
            pixels_ = Screen::ToPixels(GameCamera::camera->WorldToScreen(point_ * Project::main->slot_offset));
        }
        dynamic_cast<platform::HeadlessDisplay&>(platform::Display::Get()).Post({.kind = kind, .position = pixels_});
    }

    Vec2 point_;
    Vec2 pixels_{};
};

}  // namespace lark::tool
