#pragma once

#include "match3/pieces/boosters/booster.h"

namespace lark {

class RocketEffect;

/// Falls on the board and hits every coloured cell and safe twice: with its blast, and again with its embers.
class AtomicBomb final : public IMultipleUseBooster {
public:
    static void Describe(Description<AtomicBomb>& type);

    Sequence Logic() override;

    Handle<RocketEffect> rocketEffect;
    Handle<StrikeEffect> strikeEffect;
};

}  // namespace lark
