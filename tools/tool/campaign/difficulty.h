#pragma once

#include <string_view>
#include <vector>

namespace lark::tool {

/// How often the best player should win a level, in percent.
struct Difficulty {
    static Difficulty OfLevel(int number);

    bool Allows(float percent) const { return percent >= least && percent <= most; }

    std::string_view name;
    int least = 0;
    int aim = 0;
    int most = 0;
};

/// The percentage of games that took at most so many moves.
float PercentWonWithin(int moves, const std::vector<int>& movesNeeded);

/// The number of moves, up to `mostMoves`, with which the share of these games that is won comes nearest to `aim`.
int ChooseMoves(const std::vector<int>& movesNeeded, int aim, int mostMoves);

struct StarScores {
    /// Nearly all of these scores earn one star, and a quarter of them three. There must be at least one.
    static StarScores From(std::vector<int> winningScores);

    int first = 0;
    int second = 0;
    int third = 0;
};

}  // namespace lark::tool
