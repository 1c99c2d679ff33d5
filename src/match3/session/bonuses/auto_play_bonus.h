#pragma once

#include "match3/pieces/content/capabilities.h"
#include "match3/session/bonuses/complete_bonus.h"

namespace lark {

/// The game plays the moves itself, very fast. For the swap rule only.
class AutoPlayBonus final : public CompleteBonus, public ILevelRuleExclusive {
public:
    Sequence Logic() override;
    bool IsComplete() const override;
    bool IsCompatibleWith(const LevelRule& rule) const override;
};

}  // namespace lark
