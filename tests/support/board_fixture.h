#pragma once

#include "match3/session/board/field_assistant.h"
#include "match3/session/rules/match_three_swap_rule.h"
#include "support/level_fixture.h"

namespace lark {

/// For tests of what one move does to the board.
class BoardFixture : public LevelFixture {
protected:
    /// Plays the level with every chip pinned to its cell, so that whatever is cleared stays a gap.
    void PlayPinned(const Level& level);
    /// Drags, and waits for the board to come to rest.
    void Swap(int2 from, int2 to);

    /// The board with "x" for a gap, "#" for a hole and "." for anything else.
    static std::string Gaps();
    /// Rows as `Picture` and `Gaps` write them, from rows that are indented.
    static std::string Rows(std::string_view drawn);
    static int CountGaps();

    static Slot& At(int2 position) { return *Slot::all.Find(position); }
    static MatchThreeSwapRule& swapRule() { return rule().Require<MatchThreeSwapRule>(); }
};

}  // namespace lark
