#pragma once

#include "engine/scene/component.h"

namespace lark {

class PlayButtonReferences;

/// Runs the start menu: picks its tune, and sends the player on to wherever the story stands.
class GameMasterController final : public Component {
public:
    static void Describe(Description<GameMasterController>& type);

    /// To the intro on the first run, then to the first house until that is finished, then to the second.
    void LoadDesignScene();
    void CloseGame();

    Handle<PlayButtonReferences> playButton;
    /// Made when the menu finds no such service running.
    Handle<Object> gameMaster;
    Handle<Object> analyticsManager;
    Handle<Object> newMaster;
    Handle<Object> newAnalyticsManager;

    void OnCreate() override;
};

}  // namespace lark
