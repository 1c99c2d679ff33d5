#pragma once

#include "match3/session/bonuses/complete_bonus.h"

namespace lark {

class StrikeEffect;

/// Each move becomes a rocket; they sweep the board from its lower left corner.
class AirstrikeBonus final : public CompleteBonus {
public:
    static void Describe(Description<AirstrikeBonus>& type);

    Sequence Logic() override;
    bool IsComplete() const override;

    int bombsCount = 8;  ///< The most in one round.
    Handle<StrikeEffect> rocketEffect;

private:
    static void Hit(Slot& slot);

    StrikeEffect& Launch(Slot& slot);
};

}  // namespace lark
