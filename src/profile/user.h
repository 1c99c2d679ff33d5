#pragma once

#include <map>
#include <string>

namespace lark {

/// Any player: this one, a friend, or a name on the leaderboard.
class User {
public:
    struct LevelStatistic {
        bool complete() const { return bestScore > 0; }
        bool operator==(const LevelStatistic&) const = default;

        int bestScore = 0;
        int totalCount = 0;
        int successedCount = 0;
        int failedCount = 0;
        int escapedCount = 0;
    };

    /// The one after the highest that was completed.
    int level() const;
    /// 0 for a level that was never played.
    int GetScore(int levelNumber) const;

    std::map<int, LevelStatistic> sessions;  ///< By level number.
    std::string facebookID;                  ///< Never stored.
    std::string name;
};

}  // namespace lark
