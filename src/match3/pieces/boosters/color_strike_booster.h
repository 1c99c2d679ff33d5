#pragma once

#include "match3/pieces/boosters/aimed_booster.h"

namespace lark {

class RocketEffect;

/// A rocket climbs over the board, and from there strikes every cell of the colour that was tapped.
class ColorStrikeBooster : public AimedBooster {
public:
    static void Describe(Description<ColorStrikeBooster>& type);

    Sequence Logic() override;

    Handle<RocketEffect> rocketEffect;
    Handle<StrikeEffect> strikeEffect;
};

class FireworkBooster final : public ColorStrikeBooster {};
class DiscoballBooster final : public ColorStrikeBooster {};

}  // namespace lark
