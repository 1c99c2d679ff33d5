#pragma once

#include "match3/pieces/boosters/aimed_booster.h"
#include "match3/pieces/content/hit_context.h"

namespace lark {

class IEffect;

/// Hits one cell, and sends rays from it to the edges of play.
class MagicHammer final : public AimedBooster {
public:
    static void Describe(Description<MagicHammer>& type);

    Sequence Logic() override;
    std::vector<Side> Sides() const;
    /// Hits the cell `offset` steps to `offsetSide` of `position`, unless one blow has hit it already.
    static void Hit(int2 position, int offset, Side offsetSide, std::vector<int2>& hitted, const HitContext& context);

    int offset = 0;  ///< Cells added on either side of each ray.
    bool top = true;
    bool right = true;
    bool bottom = true;
    bool left = true;
    Handle<IEffect> Hammer_FX;
    Handle<IEffect> strikeEffect;

private:
    /// Where the head of each ray is at each step out of `position`, until each leaves the part in play.
    std::vector<std::vector<std::pair<int2, Side>>> Steps(int2 position) const;
    /// Every cell that the rays will cross, the tapped one first.
    std::vector<Handle<Slot>> BlastGroup(int2 position) const;
};

}  // namespace lark
