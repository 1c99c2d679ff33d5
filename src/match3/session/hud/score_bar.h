#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "match3/session/level/level_design.h"

namespace lark {

class ClipPlayer;
class Image;
class Text;
class Transform;

/// Rolls the `Text` of its object towards the session's score.
class ScoreCounter final : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    Handle<Text> label;  ///< Its own.
    float target = 0;
    float current = 0;
};

/// Fills the `Image` of its object as the score nears the third star.
class ScoreBar final : public Component {
public:
    static inline Event<StarType> onStarGet;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    Handle<Image> image;  ///< Its own fill.
    float current = 0;    ///< Stars shown so far.
};

/// Stands at a star's score along its parent's width.
class ScoreBarNotch final : public Component {
public:
    static void Describe(Description<ScoreBarNotch>& type);

    void OnCreate() override;
    void OnEnable() override;

    /// The notch stands no further right than this.
    static constexpr float kRightmost = 110;

    const Transform* rect = nullptr;  ///< Its own.
    StarType star = StarType::None;
};

/// Shows its own image when its star is earned, and plays its animation's default clip when that happens in play.
class ScoreBarStar final : public Component {
public:
    static void Describe(Description<ScoreBarStar>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Shows the image when `filled`, and puts the star back in its place at full size.
    void Refresh();

    StarType starType = StarType::None;
    bool filled = false;
    Handle<ClipPlayer> anim;  ///< Its own.
    Handle<Image> image;      ///< Its own.
    std::string state;        ///< The animation's default clip.

private:
    void OnStarGet(StarType star);
};

}  // namespace lark
