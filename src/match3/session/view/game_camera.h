#pragma once

#include "core/main_instance.h"

namespace lark {

class Camera;

/// Frames the part of the board that is in play within the `FieldArea`, and slides it on and off the screen.
class GameCamera final : public MainInstance<GameCamera> {
public:
    Camera& camera() const;
    /// Where an object of the interface appears in the world.
    Vec2 WorldPointOf(const Object& object) const;

    /// The orthographic size at which the board fits.
    float GetTargetSize() const;
    void SetPosition(float y, float size);
    /// `speed` is the mean, in cells a second.
    void ShowField(float speed);
    Sequence HideFieldRoutine();

    bool animate() const { return animate_; }

private:
    void OnCreate() override;

    void OnScreenResize();
    void Refit();
    Vec2 GetTargetPosition() const;
    Sequence ShowFieldRoutine(float speed);

    bool animate_ = false;
    bool isOnField_ = false;
};

}  // namespace lark
