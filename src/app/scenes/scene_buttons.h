#pragma once

#include <string>

#include "engine/scene/component.h"

namespace lark {

/// The house's way into a level. It works once, and has the profile saved online on the way out.
class PlayButton final : public Component {
public:
    static void Describe(Description<PlayButton>& type);

    void OnClick(int sceneIndex);

    void OnCreate() override;
};

/// Shows the level that the player plays next.
class PlayButtonLevelText final : public Component {
public:
    static void Describe(Description<PlayButtonLevelText>& type);

    bool useNumberOnly = false;

    void OnStart() override;

private:
    void Refresh();
};

class LoadGameScene final : public Component {
public:
    static void Describe(Description<LoadGameScene>& type);

    void LoadGame();
};

/// Loads a scene by name, without the fade screen.
class GotoSceneButtonController final : public Component {
public:
    static void Describe(Description<GotoSceneButtonController>& type);

    void OnButtonPressed();

    std::string GotoSceneName;
};

}  // namespace lark
