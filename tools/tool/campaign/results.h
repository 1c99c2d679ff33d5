#pragma once

#include <filesystem>
#include <map>
#include <vector>

namespace lark::tool {

/// How the games of one level went.
struct LevelResults {
    float percentWon() const { return 100.f * static_cast<float>(winningScores.size()) / static_cast<float>(games); }

    int games = 0;
    std::vector<int> winningScores;
};

/// By level.
using Results = std::map<int, LevelResults>;

/// From the lines that `play` prints. Throws `Failure` when there are none.
Results ReadResults(const std::filesystem::path& path);

/// The win rate by level over the bands that it should keep to, as SVG. `random` may be empty.
std::string PlotWinRates(const Results& best, const Results& random);

}  // namespace lark::tool
