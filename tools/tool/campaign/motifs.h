#pragma once

#include <string_view>

namespace lark::tool {

/// One ingredient of a composed level: a piece laid in a pattern, a goal, or both.
struct Motif {
    /// What it takes up in a cell. Two motifs may share a cell, but not a place in it.
    enum class Place { Floor, Chip, Block };

    /// What its goal asks for.
    enum class Asks {
        Nothing,   ///< The goal counts for itself.
        Laid,      ///< Every piece that was laid.
        Amount,    ///< `amount`, or more or less by the level's weight.
        Colors,    ///< As much of each of a few colours.
        Delivery,  ///< Every acorn that was laid, in holders where the chips come to rest.
        Windfall,  ///< `amount` acorns, which the generators supply.
        Flood,     ///< The water starts `amount` rows high.
        Time,      ///< `amount` seconds a move.
        Score,     ///< The third star, at `amount`.
    };

    /// The number after the symbol: `least` on a pattern's thinnest cells, and a `step` more for each grade.
    struct Thickness {
        int least = 1;
        int most = 1;
        int step = 1;
    };

    /// Null for an unknown word.
    static const Motif* Named(std::string_view word);

    std::string_view word;
    std::string_view symbol;
    std::string_view families;  ///< Of the patterns that suit it.
    Place place = Place::Chip;
    Thickness thickness;
    bool isColored = false;
    std::string_view bigSymbol;  ///< Laid on a pattern's stars.
    std::string_view generator;  ///< Takes the place of a few ordinary ones.
    std::string_view goal;
    Asks asks = Asks::Nothing;
    int amount = 0;
    bool prolongsCascades = false;  ///< Then a bonus of bombs would go on for a minute.
};

}  // namespace lark::tool
