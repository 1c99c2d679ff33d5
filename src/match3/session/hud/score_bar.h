#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "match3/session/level/level_design.h"

namespace lark {

/// Rolls the `Text` of its object towards the session's score.
class ScoreCounter final : public Component {
public:
    void OnEnable() override;
    void OnFrame() override;

private:
    float current_ = 0;
};

/// Fills the `Image` of its object as the score nears the third star.
class ScoreBar final : public Component {
public:
    static inline Event<StarType> onStarGet;

    void OnEnable() override;
    void OnFrame() override;

private:
    int current_ = 0;  ///< Stars announced.
};

/// Stands at a star's score along its parent's width.
class ScoreBarNotch final : public Component {
public:
    static void Describe(Description<ScoreBarNotch>& type);

    void OnEnable() override;

    /// The notch stands no further right than this.
    static constexpr float kRightmost = 110;

    StarType star = StarType::None;
};

/// Shows the `Image` of its object, with the default clip, when its star is earned.
class ScoreBarStar final : public Component {
public:
    static void Describe(Description<ScoreBarStar>& type);

    void OnEnable() override;
    void OnDisable() override;

    StarType starType = StarType::None;

private:
    void OnStarGet(StarType star);
};

}  // namespace lark
