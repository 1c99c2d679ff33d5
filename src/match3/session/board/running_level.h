#pragma once

#include "app/item_color.h"
#include "app/playing_mode.h"

namespace lark {

class LevelRule;

/// What pieces keep asking about the level that they are in.
struct RunningLevel {
    static bool IsPlaying();
    static LevelRule& Rule();
    /// `NA` while nothing is being played.
    static PlayingMode Mode();
    /// One of the colours that the level shows.
    static ItemColor RandomColor();
    /// From the middle of a cell to that of the next, in world units.
    static float SlotOffset();
};

}  // namespace lark
