#pragma once

#include "engine/scene/binding.h"
#include "engine/scene/component.h"

namespace lark {

/// Runs the calls that a scene file binds to `onStart` once, when the object starts: a scene's first page, say.
///
///     <StartCalls onStart="UIAssistant.ShowPage(House)"/>
class StartCalls final : public Component {
public:
    static void Describe(Description<StartCalls>& type);

    SceneEvent<> onStart;

    void OnStart() override { onStart.Invoke(); }
};

}  // namespace lark
