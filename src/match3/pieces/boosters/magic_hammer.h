#pragma once

#include "match3/pieces/boosters/aimed_booster.h"

namespace lark {

class IEffect;

/// Hits one cell, and sends rays from it to the edges of play.
class MagicHammer final : public AimedBooster {
public:
    static void Describe(Description<MagicHammer>& type);

    Sequence Logic() override;
    std::vector<Side> Sides() const;

    int offset = 0;  ///< Cells added on either side of each ray.
    bool top = true;
    bool right = true;
    bool bottom = true;
    bool left = true;
    Handle<IEffect> Hammer_FX;
    Handle<IEffect> strikeEffect;
};

}  // namespace lark
