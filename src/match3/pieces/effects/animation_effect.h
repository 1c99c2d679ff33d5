/*
 * Ties an effect's end to its animation: launching starts the clip, and the effect counts as
 * complete once nothing is animating any more.
 */
#pragma once

#include "match3/pieces/effects/effect.h"

namespace lark {

/// Lasts as long as its clip.
class AnimationEffect : public IEffect {
public:
    static constexpr std::string_view clipName = "Effect";

    bool IsComplete() const override { return !IsAnimating(); }
    std::vector<std::string> GetAnimationNames() const override { return {std::string(clipName)}; }

protected:
    void Launch() override { Animate(clipName); }
};

}  // namespace lark
