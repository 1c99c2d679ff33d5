#pragma once

#include "engine/scene/binding.h"
#include "engine/scene/component.h"

namespace lark {

/// Runs the calls that a scene file binds to `onStart` once, when the object starts: a scene's first page, say. Those
/// bound to `onEnable` and `onDisable` run each time the object comes into the running scene or leaves it, be it by
/// its own switch or by a parent's; every enable is followed by a disable before the next, the last as it is destroyed.
///
///     <StartCalls onStart="UIAssistant.ShowPage(House)"/>
class StartCalls final : public Component {
public:
    static void Describe(Description<StartCalls>& type);

    SceneEvent<> onStart;
    SceneEvent<> onEnable;
    SceneEvent<> onDisable;

    void OnStart() override { onStart.Invoke(); }
    void OnEnable() override { onEnable.Invoke(); }
    void OnDisable() override { onDisable.Invoke(); }
};

}  // namespace lark
