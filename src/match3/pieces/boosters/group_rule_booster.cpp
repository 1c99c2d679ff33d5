#include "match3/pieces/boosters/group_rule_booster.h"

#include "match3/session/rules/match_three_swap_rule.h"

namespace lark {

bool GroupRuleBooster::IsCompatibleWith(const LevelRule& rule) const {
    return !rule.Is<MatchThreeSwapRule>();
}

}  // namespace lark
