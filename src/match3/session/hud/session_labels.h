#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace lark {

class Text;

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

/// Shows the coins that the win has paid.
class CoinsReward final : public Component {
public:
    static void Describe(Description<CoinsReward>& type);

    void OnEnable() override;

    /// The `Text` of its own object when not set.
    Handle<Text> coinsText;
};

}  // namespace lark
