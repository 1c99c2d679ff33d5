#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace lark {

class Drawable;
class Image;

/// Hides every change of scene. The start menu and the intro are uncovered as soon as they have loaded; any other
/// scene calls `FadeOut` when it is ready. It runs on real time: a scene may be left while it is paused, and on game
/// time a fade would never end.
class ScreenFader final : public Component {
public:
    /// `Covered` lasts until the uncovering has ended.
    enum class Status { Covered, Clear, Covering };

    static void Describe(Description<ScreenFader>& type);

    void GotoScene(int index) { FadeIn(index); }
    /// Covers the screen, then loads that scene unless the index is negative. Ignored while the screen is covered.
    void FadeIn(int index, float delay = 0);
    /// Ignored unless the screen is covered, which it stays until the uncovering ends: a second call during one
    /// starts a second.
    void FadeOut(float delay = 0);

    static inline Handle<ScreenFader> instance;

    float DURATION = 0.1f;  ///< Seconds for one fade.
    /// Holds all that is seen, and takes the player's presses. Inactive while the screen is clear.
    Handle<Object> cover;
    Handle<Image> uieffect;
    Handle<Drawable> logo;
    Handle<Drawable> loadingText;
    Color transparent = Color::Clear();  ///< Of the logo and the text while the screen is clear.
    Status status = Status::Clear;

    void OnCreate() override;

private:
    void OnSceneLoaded();
    Sequence Cover(int index, float delay);
    Sequence Uncover(float delay);
    Sequence FadeTo(float amount);

    float amount_ = 0;
};

/// Uncovers a scene that is ready as soon as it starts.
class SceneUncoverer final : public Component {
public:
    void OnStart() override;
};

}  // namespace lark
