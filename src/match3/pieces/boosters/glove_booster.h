/*
 * Declares a booster that waits for a tap and then plays its effect over the cell.
 */
#pragma once

#include "match3/pieces/boosters/aimed_booster.h"

namespace lark {

class IEffect;

/// Hits one cell.
class GloveBooster final : public AimedBooster {
public:
    static void Describe(Description<GloveBooster>& type);

    Sequence Logic() override;

    Handle<IEffect> strikeEffect;
};

}  // namespace lark
