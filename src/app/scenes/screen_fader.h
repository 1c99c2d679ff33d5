#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace lark {

class Drawable;
class Image;

/// Hides every change of scene, on game time. The intro is uncovered as soon as it has loaded; a house or a level
/// calls `FadeOut` when it is ready. The start menu begins clear, and a later load of it stays covered.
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

    float DURATION = 0.1f;  ///< Seconds of game time for one fade.
    /// Holds the logo and the text; see-through while the screen is clear, and lets presses pass only then.
    Handle<Image> uieffect;
    Handle<Drawable> logo;
    Handle<Drawable> loadingText;
    Color transparent = Color::Clear();  ///< Of the logo and the text while the screen is clear.
    Status status = Status::Clear;

    void OnCreate() override;
    /// Hears of each scene that has loaded while it is enabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSceneLoaded();
    Sequence Cover(int index, float delay);
    Sequence Uncover(float delay);
    /// The logo, the text and the effect, from clear at 0 to covered at 1.
    void Show(float amount);
    void TakePresses(bool take);
};

}  // namespace lark
