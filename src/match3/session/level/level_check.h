#pragma once

#include "match3/session/level/level_design.h"

namespace lark {

struct LevelProblem {
    std::string reason;
    /// The game refuses such a level. It plays one with other problems as well as it can.
    bool isFatal = false;
    /// Of the level's file, where the fault is written.
    int line = 0;

    /// "line LINE: REASON".
    std::string ToString() const { return LevelError(reason, line).AtLine(); }
};

/// Everything that is wrong with a loaded level.
std::vector<LevelProblem> FindProblems(const LevelDesign& level);

/// Throws `LevelError` for the first fatal problem.
void RequirePlayable(const LevelDesign& level);

}  // namespace lark
