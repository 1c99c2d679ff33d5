#pragma once

#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/component.h"

namespace lark {

/// One part of a screen, known by its object's name. Its clips run on real time, so a paused game still animates.
class CPanel : public Component {
public:
    static void Describe(Description<CPanel>& type);

    /// Waits until no panel is moving, which is when pages can be switched.
    static auto Settled() {
        return Until([] { return uiAnimation == 0; });
    }

    void SetVisible(bool visible, bool immediate = false);
    /// False from the moment it begins to hide.
    bool IsVisible() const { return PanelActiveStatus() && !IsHiding(); }
    bool PanelActiveStatus() const { return object().IsActiveSelf(); }

    /// Takes over from a clip that is running. The `hide` clip deactivates the panel when it ends.
    void Play(Clip clip);
    /// Only when no clip is running.
    void PlayClip(Clip clip);
    bool isPlaying() const { return _isPlaying; }

    /// How many panels are playing a clip.
    static inline int uiAnimation = 0;

    Clip show;
    Clip hide;
    /// The clip player on its object, taken when it is created.
    Handle<ClipPlayer> anim;
    /// Page switches leave a frozen panel alone. It thaws whenever it is enabled.
    bool freez = false;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Sequence PlayClipRoutine(Clip clip);
    void StopClip();
    void SetPlaying(bool playing);
    bool IsHiding() const { return _isPlaying && currentClip == hide; }

    Clip currentClip;
    Running routine_;
    bool _isPlaying = false;
};

}  // namespace lark
