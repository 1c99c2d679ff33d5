#pragma once

#include "engine/scene/binding.h"
#include "engine/scene/component.h"

namespace lark {

/// Makes its calls when the scene starts, if the player is at that level.
class LevelCue final : public Component {
public:
    static void Describe(Description<LevelCue>& type);

    void OnStart() override;

    int level = 0;
    SceneEvent<> onArrival;
};

}  // namespace lark
