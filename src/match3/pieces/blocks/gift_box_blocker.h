#pragma once

#include "engine/render/sprite.h"
#include "match3/pieces/blocks/counter_block.h"

namespace lark {

class NodeEffect;

/// Gives the player a booster when it is opened.
class GiftBoxBlocker final : public CounterBlock {
public:
    static void Describe(Description<GiftBoxBlocker>& type);

    Sequence Destroying() override;

    /// The firework, the glove, the hammer, the hand and the atomic bomb.
    std::vector<Sprite> SurpriseSprites;
    Handle<NodeEffect> effect;  ///< A template, which carries the picture to the boosters.

private:
    Sequence GiveReward();
};

}  // namespace lark
