#pragma once

#include <optional>

#include "tool/campaign/brief.h"
#include "tool/campaign/shape.h"

namespace lark {
class RandomSource;
}

namespace lark::tool {

/// A shape with the motifs of a brief laid on it. How thick its pieces are is not settled yet.
struct Layout {
    /// A cell of a pattern, on the board.
    struct Stitch {
        bool isBigPiece() const { return letter == '*'; }

        int2 cell;
        char letter = 0;
    };

    struct Figure {
        /// A big piece counts once.
        int CountPieces() const;

        const Motif* motif = nullptr;
        std::string pattern;  ///< Its name; empty for a motif that lays nothing.
        std::vector<Stitch> stitches;
    };

    /// Nothing when there is a motif that no pattern has room for.
    static std::optional<Layout> Arrange(const Brief& brief, Shape shape, const std::vector<Drawing>& patterns,
                                         RandomSource& random);

    bool HasBlocks() const;

    Shape shape;
    std::vector<Figure> figures;
};

}  // namespace lark::tool
