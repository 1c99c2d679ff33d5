#pragma once

#include <functional>

#include "core/live_content.h"
#include "engine/render/sprite.h"
#include "engine/scene/event.h"
#include "engine/scene/type_info.h"
#include "match3/session/level/level_design.h"

namespace lark {

class ContentSound;
class SessionInfo;
class Slot;
class TargetCounter;

enum class PreviewType {
    Target,    ///< What the level asks.
    Complete,  ///< Shown as done.
    Current,   ///< What the running goal still asks.
};

/// A level is won when all its goals are complete, and lost when one fails.
class ILevelGoal : public ILiveContent {
public:
    using Counters = std::vector<Handle<TargetCounter>>;

    static void Describe(Description<ILevelGoal>& type);

    /// What the names of the goal classes end in.
    static constexpr std::string_view postfix = "Goal";
    /// For a goal class, its name without `postfix`, in words; empty for any other type.
    static std::string GetName(const TypeInfo& type);
    /// The goal class of that name, or null.
    static const TypeInfo* GetModeByName(std::string_view name);

    void Initialize() override;

    virtual bool IsComplete() = 0;
    virtual bool IsFailed() = 0;
    /// From 0 to 1.
    virtual float GoalProgress() const = 0;
    /// The level event that refreshes the counters, if any does.
    virtual Event<>* GetControlEvent() const = 0;
    /// New counters for the running level.
    virtual Counters GetCurrentCounters(SessionInfo& session) = 0;
    /// New counters that are filled once. Only `PreviewType::Current` reads `goal`, a running goal; the others may be
    /// asked of a template.
    virtual Counters GetPreviewCounters(ILevelGoal& goal, LevelDesign& design, const LevelGoalInfo& info,
                                        PreviewType type) = 0;
    virtual void SetInfo(const LevelGoalInfo& /*info*/, SessionInfo& /*session*/) {}
    virtual void ShowValue(TargetCounter& shown) = 0;
    /// What hitting a cell is worth to this goal, for the computer players.
    virtual int GetAssess(Slot& slot) const = 0;
    virtual void Serialize(pugi::xml_node xml) const = 0;
    virtual void Deserialize(pugi::xml_node xml, LevelGoalInfo& info) const = 0;

    void SubsribeToUpdate(TargetCounter& shown);
    void ForceUpdateCounters() { Control(); }

    Handle<TargetCounter> counter;  ///< A template.

protected:
    /// Refreshes the counters that are not yet complete.
    void Control();
    /// Shows `text` until the goal fills it.
    TargetCounter& NewCounter(std::string_view text = {});
    /// The number, or the tick when nothing is left.
    static void ShowLeft(TargetCounter& shown, int count);
    /// How much of `total` is done.
    static float Fraction(int done, int total);
    /// The points for destroying what the player sees in a cell.
    static int RewardFor(Slot& slot);
    /// The preview of `type`, where `target` makes the counters that show what the level asks.
    static Counters Preview(ILevelGoal& goal, PreviewType type, const std::function<Counters()>& target);

    /// Those on the level's own panel.
    Counters counters;
    Handle<ContentSound> sound;
    /// The event that refreshes the counters, from `GetControlEvent`, or null.
    Event<>* control = nullptr;
};

/// A goal that scrolls a deep level.
class IDeepLevelGoal {
public:
    /// 1 when play starts at the bottom of the board and climbs.
    virtual int GetDirection() const = 0;
    /// By how many rows the window should move now.
    virtual int ChangeDeepIndex() const = 0;

protected:
    ~IDeepLevelGoal() = default;
};

}  // namespace lark
