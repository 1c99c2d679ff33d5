#pragma once

#include "engine/scene/component.h"

namespace lark {

/// Idle movement for clouds, birds and whatever floats. It follows from the time and the object's place, so no two
/// move in step.
class Drift : public Component {
public:
    static void Describe(Description<Drift>& type);

    void OnCreate() override { home_ = transform().position; }
    void OnFrame() override;

    float speed = 0;   ///< Units a second to the right.
    float span = 46;   ///< The width, about x = 0, whose one end leads to the other.
    Vec2 sway{0, 0};   ///< How far it swings to each side.
    float tilt = 0;    ///< Degrees to each side.
    float period = 3;  ///< Seconds for one swing there and back.

private:
    Vec2 home_{};
    double age_ = 0;
};

}  // namespace lark
