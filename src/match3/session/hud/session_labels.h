#pragma once

#include "engine/scene/component.h"

namespace lark {

class Text;

/// Shows the coins that the win has paid.
class CoinsReward final : public Component {
public:
    static void Describe(Description<CoinsReward>& type);

    void OnEnable() override;

    /// The `Text` of its own object when not set.
    Handle<Text> coinsText;
};

}  // namespace lark
