/*
 * Admits a piece only to levels whose rule is a MatchClickRule.
 */
#include "match3/pieces/bombs/tap_levels_only.h"

#include "match3/session/rules/match_click_rule.h"

namespace lark {

bool TapLevelsOnly::IsCompatibleWith(const LevelRule& rule) const {
    return rule.Is<MatchClickRule>();
}

}  // namespace lark
