#pragma once

#include "engine/scene/component.h"
#include "match3/session/level/level_design.h"

namespace lark {

/// Shows earned stars: those of the session's score, or else those of the selected level's best score.
class EarnedStars : public Component {
public:
    static void Describe(Description<EarnedStars>& type);

    bool GetStar(StarType star) const;

    bool fromCurrentScore = true;
};

/// Activates one object for each star.
class ScoreStar final : public EarnedStars {
public:
    static void Describe(Description<ScoreStar>& type);

    void OnEnable() override;

    Handle<Object> star1;
    Handle<Object> star2;
    Handle<Object> star3;
};

/// Shows the `Image` of its object for one star.
class StarImageActivator final : public EarnedStars {
public:
    static void Describe(Description<StarImageActivator>& type);

    void OnEnable() override;

    StarType starType = StarType::None;
};

}  // namespace lark
