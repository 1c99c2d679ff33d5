#pragma once

#include "core/main_instance.h"

namespace lark {

class Camera;

/// Frames the part of the board that is in play within the `FieldArea`, and slides it on and off the screen.
class GameCamera final : public MainInstance<GameCamera> {
public:
    /// The camera of the same object.
    static inline Handle<Camera> camera;

    /// Where an object of the interface appears in the world.
    Vec2 WorldPointOf(const Object& object) const;

    /// The orthographic size at which the board's active area fits the field area; 0 without a level.
    float GetTargetSize() const;
    /// Stands the camera over the middle of the active area, counted in cells, at that height.
    void SetPosition(float y, float size);
    /// Frames the board at once and moves onto it at `speed` cells a second.
    void ShowField(float speed);
    Sequence HideFieldRoutine();

    /// Takes the field area's new figures. The board is framed anew at the next `ShowField` only.
    void OnScreenResize();

    /// A move on or off the board is under way.
    bool animate = false;
    /// World units; the camera looks along z, from before the board.
    Vec3 targetPosition{0, 0, 0};
    /// Half the height of the view.
    float targetSize = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Sequence ShowFieldRoutine(float speed);
};

}  // namespace lark
