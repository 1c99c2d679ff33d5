#pragma once

#include "core/main_instance.h"
#include "engine/scene/event.h"

namespace lark {

class Camera;
class LevelRule;
class Slot;

/// Hands the pointer to the level's rule, or to a booster that waits for a cell.
class ControlAssistant final : public MainInstance<ControlAssistant> {
public:
    enum class ControlMode {
        Regular,    ///< The rule gets the pointer.
        Click,      ///< Taps go to `onClick`.
        Autopilot,  ///< Nobody gets it.
    };

    static void Describe(Description<ControlAssistant>& type);

    /// A level is watched as much as it is touched, so the screen stays on while this scene is open.
    void OnCreate() override;
    void OnDestroy() override;

    /// The cell at a point of the world, or null.
    static Slot* SlotAt(Vec2 point);
    static bool IsOverUI();
    /// Whether a level is being played and is not paused.
    static bool IsControl();

    void ChangeMode(ControlMode mode) { currentMode_ = mode; }
    ControlMode GetMode() const { return currentMode_; }

    /// To be run by the rule for as long as it lives.
    Sequence ControlRoutine(Handle<LevelRule> rule);
    /// In the world.
    Vec2 GetPoint() const;
    Slot* GetSlotFromTouch() const { return SlotAt(GetPoint()); }

    Handle<Camera> controlCamera;
    /// Null for a tap beside the board.
    Event<Slot*> onClick;

private:
    void ClickControl();
    void RegularControl(LevelRule& rule) const;

    ControlMode currentMode_ = ControlMode::Regular;
};

}  // namespace lark
