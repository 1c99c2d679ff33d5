#pragma once

#include <functional>

#include "core/main_instance.h"
#include "engine/scene/event.h"

namespace lark {

class Camera;
class Collider;
class LevelRule;
class Slot;

/// Hands the pointer to the level's rule, or to a booster that waits for a cell.
class ControlAssistant final : public MainInstance<ControlAssistant> {
public:
    enum class ControlMode {
        Regular,    ///< The rule gets the pointer.
        Click,      ///< Taps on the board go to `onClick`.
        Autopilot,  ///< Nobody gets it.
    };

    static void Describe(Description<ControlAssistant>& type);

    /// A level is watched as much as it is touched, so from the first level on the screen no longer sleeps.
    void OnCreate() override;

    static bool IsOverUI();
    /// Whether a level is being played and is not paused.
    static bool IsControl();

    void ChangeMode(ControlMode mode) { currentMode = mode; }
    ControlMode GetMode() const { return currentMode; }

    /// To be run by the rule for as long as it lives.
    Sequence ControlRoutine(Handle<LevelRule> rule);
    /// In `Click` mode, once a frame: a tap that hits something on the board goes to `onClick`.
    void ClickControl();
    /// The cell under the pointer, or null; null too on a touch screen that nobody touches.
    Slot* GetSlotFromTouch();

    Handle<Camera> controlCamera;
    /// Touches, rather than a mouse.
    bool isMobilePlatform = false;
    std::function<bool()> isBegan;
    std::function<bool()> isPress;
    std::function<bool()> stoppedPressing;
    /// Where the pointer is in the world.
    std::function<Vec2()> getPoint;
    ControlMode currentMode = ControlMode::Regular;
    /// Null for a tap on something that is no cell.
    Event<Slot*> onClick;
    /// What the last look under the pointer found.
    Handle<Collider> hit;

private:
    /// The first thing in the world at that point, or null.
    Collider* CastAt(Vec2 point);
};

}  // namespace lark
