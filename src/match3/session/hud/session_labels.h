#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace lark {

/// Writes the moves left into the `Text` of its object, and warns when they are few.
class MovesLabel final : public Component {
public:
    static void Describe(Description<MovesLabel>& type);

    void OnEnable() override;
    void OnFrame() override;

    int few = 5;
    Color fewColor;
    Clip change;  ///< For the `ClipPlayer` of its object.

private:
    bool AreFew() const;
    void Show(int moves);

    int shown_ = 0;
};

/// Writes the coins that the win has paid into the `Text` of its object.
class CoinsReward final : public Component {
public:
    void OnEnable() override;
};

}  // namespace lark
