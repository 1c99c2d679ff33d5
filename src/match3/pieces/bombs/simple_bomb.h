#pragma once

#include "core/side.h"
#include "match3/pieces/bombs/bomb.h"
#include "match3/pieces/bombs/tap_levels_only.h"
#include "match3/pieces/content/colored.h"

namespace lark {

/// Clears the cells around it. With the "Kaboom" booster it reaches two cells along each of its sides.
class SimpleBomb final : public Colored<Bomb> {
public:
    static void Describe(Description<SimpleBomb>& type);

    Sequence Destroying() override;
    /// Where it reaches with the "Kaboom" booster: those of its directions that are on.
    std::vector<Side> Sides() const;

    int offset = 0;  ///< Cells added on either side of each of those rays.
    bool top = true;
    bool right = true;
    bool bottom = true;
    bool left = true;
    bool topright = true;
    bool topleft = true;
    bool bottomleft = true;
    bool bottomright = true;
};

/// The area bomb of tap levels: it has no colour, and spares its own cell.
class GrayBomb final : public Bomb, public TapLevelsOnly {
public:
    Sequence Destroying() override;
};

}  // namespace lark
