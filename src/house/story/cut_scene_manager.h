#pragma once

#include "engine/scene/component.h"

namespace lark {

class ClipPlayer;

/// Leads from the intro to the house, when its clip is nearly over or the player skips it.
class CutSceneManager final : public Component {
public:
    static void Describe(Description<CutSceneManager>& type);

    void SkipCutScene();

    void OnStart() override;

    /// Its default clip is the intro.
    Handle<ClipPlayer> animations;
    /// Seconds before the clip's end at which the scene is left, so that the picture still moves as it fades.
    float delay = 2;

private:
    bool skipping = false;
};

}  // namespace lark
