#pragma once

#include "match3/pieces/effects/animation_effect.h"

namespace lark {

class Text;

/// A number that pops up where it was earned.
class ScoreEffect final : public AnimationEffect {
public:
    static void Describe(Description<ScoreEffect>& type);

    /// Shows nothing for no points. `reference` is a template to use in place of the registry's first.
    static void ShowScore(Vec2 position, int score, ItemColor color, float scale = 1,
                          const ScoreEffect* reference = nullptr);
    static void Emit(Vec2 position, std::string score, ItemColor color, float scale = 1,
                     const ScoreEffect* reference = nullptr);

    void SetScore(std::string score);

    Handle<Text> label;

private:
    static inline Handle<ScoreEffect> mainReference;
};

}  // namespace lark
