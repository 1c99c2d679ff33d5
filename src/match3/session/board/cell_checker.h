#pragma once

#include <span>

#include "core/int2.h"
#include "match3/session/board/sprite_tiles.h"

namespace lark {

/// Lays its sprite on every other cell of the `SlotRenderer` above it, as on a chessboard: on those whose coordinates
/// add up to an even number.
class CellChecker final : public SpriteTiles {
public:
    static void Describe(Description<CellChecker>& type);

    void Cover(std::span<const int2> cells);

    Sprite sprite;
};

}  // namespace lark
