#pragma once

#include "match3/pieces/boosters/booster.h"
#include "match3/pieces/boosters/booster_assistant.h"
#include "match3/pieces/boosters/booster_board.h"
#include "profile/current_user.h"

namespace lark {

/// Does nothing to the board itself. What it does is a stored switch, which `BoosterMenu` sets and the bombs read.
class SwitchBooster : public IMultipleUseBooster {
public:
    Sequence Logic() override {
        co_await Seconds(0.1f);
        booster_board::RaiseMatchDate();
        if (takesItsItem_) CurrentUser::main().Add(itemID, -1);
        slot = nullptr;
        BoosterAssistant::main->boosterMode.reset();
    }

    /// Stores a tapped cell; nothing hands it one, since it acts without a target.
    void OnClick(Slot* tapped) { slot = tapped; }
    /// It is never aimed: none.
    Handle<Slot> slot;

protected:
    explicit SwitchBooster(bool takesItsItem) : takesItsItem_(takesItsItem) {}

private:
    bool takesItsItem_;
};

class CrissCrossBooster final : public SwitchBooster {
public:
    CrissCrossBooster() : SwitchBooster(true) {}
};
class KaboomBooster final : public SwitchBooster {
public:
    KaboomBooster() : SwitchBooster(true) {}
};
/// Has no switch, is not offered, and spends nothing.
class DoubleTroubleBooster final : public SwitchBooster {
public:
    DoubleTroubleBooster() : SwitchBooster(false) {}
};

}  // namespace lark
