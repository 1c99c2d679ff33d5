#pragma once

#include "engine/scene/component.h"

namespace lark {

/// Shows the stars of a level's best score.
class ScoreStarFromMemory final : public Component {
public:
    static void Describe(Description<ScoreStarFromMemory>& type);

    /// 0 when there is no such level.
    static int HowManyStars(int level);

    void Resresh() const;

    int level = 0;
    /// One for each star, active once it is earned.
    std::vector<Handle<Object>> stars;
};

}  // namespace lark
