/*
 * Lets a booster into a level by the type of its rule: chain or click, and no other.
 */
#include "match3/pieces/boosters/group_rule_booster.h"

#include "match3/session/rules/match_chain_rule.h"
#include "match3/session/rules/match_click_rule.h"

namespace lark {

bool GroupRuleBooster::IsCompatibleWith(const LevelRule& rule) const {
    return rule.Is<MatchChainRule>() || rule.Is<MatchClickRule>();
}

}  // namespace lark
