#pragma once

namespace lark {

/// What the board of a running level is busy with.
enum class PlayingMode {
    NA,
    Wait,
    Matching,
    Gravity,
    Reaction,
    TargetChecking,
    Shuffle,
    ResourceChecking,
    Bonus,
    YouWin,
    YouLose,
    Booster,
};

}  // namespace lark
