#pragma once

#include "engine/scene/component.h"

namespace lark {

/// Deactivates its object some time after each enabling.
class AutoDisabler final : public Component {
public:
    static void Describe(Description<AutoDisabler>& type);

    float timeToDisable = 3;  ///< Real seconds.

    void OnEnable() override;
};

/// Swells and shrinks its object without end, to catch the eye.
class ScaleAnimation final : public Component {
public:
    void OnFrame() override;
};

/// Keeps its rectangle the same as another object's.
class MatchRectTransform final : public Component {
public:
    static void Describe(Description<MatchRectTransform>& type);

    Handle<Object> itemToFollow;

    void OnLateFrame() override;
};

/// Keeps an interface graphic in step with a clip that is sampled by hand: while the nearest clip player above it
/// plays, or the panel above it runs a clip, the graphic is to be built again. Every graphic of this engine is built
/// again at each frame, so there is no mark to set: `vertices`, `layout` and `material` say what a mark would cover.
class UIAnimationIssue final : public Component {
public:
    static void Describe(Description<UIAnimationIssue>& type);

    /// Whether a clip above it is moving it.
    bool IsFollowingClip() const;

    bool vertices = true;
    bool layout = false;
    bool material = false;
};

/// A mark that scene data may put on an object; it does nothing of its own.
class OnEnableMove final : public Component {};

/// A mark that scene data may put on an object; it does nothing of its own.
class Utilities final : public Component {};

}  // namespace lark
