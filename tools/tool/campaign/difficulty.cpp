#include "tool/campaign/difficulty.h"

#include <algorithm>
#include <cmath>

namespace lark::tool {
namespace {

constexpr int kLastOpeningLevel = 10;
constexpr int kFirstHardLevel = 20;
constexpr int kLevelsPerRound = 10;
/// The aims of the ordinary levels from one hard level to the next: tighter and tighter, with a breather halfway.
constexpr int kAimsOfRound[kLevelsPerRound] = {0, 80, 75, 70, 66, 62, 75, 68, 63, 59};
/// What the first rounds add to those aims, while the player is still learning.
constexpr int kEaseOfLearning = 6;
constexpr int kLastLearningLevel = 30;
constexpr int kHighestOrdinaryAim = 80;

constexpr int kStarStep = 5;

}  // namespace

Difficulty Difficulty::OfLevel(int number) {
    const int place = number % kLevelsPerRound;
    if (number <= kLastOpeningLevel) return {"opening", 90, 98, 100};
    if (number >= kFirstHardLevel && place == 0) return {"hard", 15, 28, 40};
    if (number >= kFirstHardLevel && place == 1) return {"easy", 70, kAimsOfRound[place], 90};

    const int ease = number <= kLastLearningLevel ? kEaseOfLearning : 0;
    return {"ordinary", 45, std::min(kAimsOfRound[place] + ease, kHighestOrdinaryAim), 90};
}

float PercentWonWithin(int moves, const std::vector<int>& movesNeeded) {
    const auto won = std::ranges::count_if(movesNeeded, [&](int needed) { return needed <= moves; });
    return 100.f * static_cast<float>(won) / static_cast<float>(movesNeeded.size());
}

int ChooseMoves(const std::vector<int>& movesNeeded, int aim, int mostMoves) {
    const auto miss = [&](int moves) {
        return std::abs(PercentWonWithin(moves, movesNeeded) - static_cast<float>(aim));
    };
    int best = 1;
    for (int moves = 2; moves <= mostMoves; ++moves) {
        if (miss(moves) < miss(best)) best = moves;
    }
    return best;
}

StarScores StarScores::From(std::vector<int> winningScores) {
    std::ranges::sort(winningScores);
    const auto percentile = [&](size_t percent) { return winningScores[winningScores.size() * percent / 100]; };
    const auto roundDown = [](int score) { return score / kStarStep * kStarStep; };

    // Well under the worst wins, since a player who aims at the goals scores less than the computer.
    const int first = std::max(roundDown(percentile(2) * 2 / 3), kStarStep);
    const int second = std::max(roundDown(percentile(30)), first + kStarStep);
    return {first, second, std::max(roundDown(percentile(75) + kStarStep / 2), second + kStarStep)};
}

}  // namespace lark::tool
