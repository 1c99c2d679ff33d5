#pragma once

#include "engine/scene/component.h"
#include "match3/session/level/level_design.h"

namespace lark {

class ClipPlayer;
class Image;

/// Activates one object for each star earned: by the session's score, or else by the selected level's best score.
class ScoreStar final : public Component {
public:
    static void Describe(Description<ScoreStar>& type);

    void OnCreate() override;
    void OnEnable() override;

    /// Whether the star is earned; the animation runs when it is.
    bool GetStar(StarType star);

    bool fromCurrentScore = true;
    Handle<Object> star1;
    Handle<Object> star2;
    Handle<Object> star3;
    Handle<ClipPlayer> anim;  ///< Its own, if it has one.
    bool filled = false;
    StarType starType = StarType::None;
};

/// Shows its own image for one star earned, counted as `ScoreStar` counts.
class StarImageActivator final : public Component {
public:
    static void Describe(Description<StarImageActivator>& type);

    void OnCreate() override;
    void OnEnable() override;

    bool GetStar(StarType star) const;

    StarType starType = StarType::None;
    bool fromCurrentScore = true;
    Handle<Image> image;  ///< Its own.
};

}  // namespace lark
