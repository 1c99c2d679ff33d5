#pragma once

#include "match3/pieces/boosters/booster.h"
#include "match3/pieces/content/capabilities.h"

namespace lark {

/// A booster for tap and chain levels only, where a group of one colour waits for the player.
class GroupRuleBooster : public ISingleUseBooster, public ILevelRuleExclusive {
public:
    bool IsCompatibleWith(const LevelRule& rule) const final;
};

}  // namespace lark
