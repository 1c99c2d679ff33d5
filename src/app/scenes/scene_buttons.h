#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace lark {

class Button;
class Text;

/// What others reach for on a play control: its button, and the label on it.
class PlayButtonReferences final : public Component {
public:
    static void Describe(Description<PlayButtonReferences>& type);

    Handle<Button> playBtn;
    Handle<Text> buttonText;
};

/// The house's way into a level. It works once, as the finger goes down, and has the profile saved online on the way
/// out.
class PlayButton final : public Component, public PressListener {
public:
    static void Describe(Description<PlayButton>& type);

    using PressListener::OnClick;
    void OnClick(int sceneIndex);
    /// Into the level.
    void OnPointerDown(const PointerEvent& event) override;
};

/// Shows the level that the player plays next.
class PlayButtonLevelText final : public Component {
public:
    static void Describe(Description<PlayButtonLevelText>& type);

    bool useNumberOnly = false;

    void OnStart() override;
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
