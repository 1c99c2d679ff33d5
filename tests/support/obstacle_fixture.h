#pragma once

#include <gmock/gmock.h>

#include "support/board_fixture.h"

namespace lark {

/// For tests of one block or modifier. The rows under test are four cells wide and pinned; above them, beyond a row
/// of holes, there is always a move, so nothing is ever shuffled.
class ObstacleFixture : public BoardFixture {
protected:
    static std::string Above(std::string_view rows) { return "r r g r\n g b y p\n # # # #\n" + std::string(rows); }
    void PlayAbove(std::string_view rows, std::string goals = Collect({999})) {
        PlayPinned({.rows = Above(rows), .goals = std::move(goals)});
    }

    /// Answers the points, once the board is at rest.
    int Hit(int2 cell, std::optional<HitReason> reason = {}) {
        const int score = At(cell).Hit(reason ? OptionalHitContext(HitContext(*reason)) : std::nullopt);
        Settle();
        return score;
    }

    /// A move that touches nothing.
    void SpendMove() {
        session().BurnMove();
        rule().SetMode(PlayingMode::Matching);
        Settle();
    }

    /// As `Picture` writes it.
    static std::string Cell(int2 cell) {
        const std::string picture = Picture();
        return std::string(SplitList(SplitList(picture, '\n').rbegin()[cell.y], ' ')[cell.x]);
    }
    static int LayersOf(int2 cell) { return At(cell).block->layered()->layer; }
};

}  // namespace lark
