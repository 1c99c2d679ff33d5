#pragma once

#include "match3/pieces/boosters/booster.h"
#include "match3/pieces/boosters/booster_board.h"

namespace lark {

/// Only announces itself. What it does is a stored switch, which `BoosterMenu` sets and the bombs read.
class SwitchBooster : public IMultipleUseBooster {
public:
    Sequence Logic() override {
        co_await Seconds(0.1f);
        Perform(kUse);
        booster_board::RaiseMatchDate();
    }
};

class CrissCrossBooster final : public SwitchBooster {};
class KaboomBooster final : public SwitchBooster {};
/// Has no switch, and is not offered.
class DoubleTroubleBooster final : public SwitchBooster {};

}  // namespace lark
