#pragma once

#include "match3/pieces/boosters/group_rule_booster.h"

namespace lark {

/// Scatters pearls now, and more every few moves for the rest of the level.
class PearlBooster final : public GroupRuleBooster {
public:
    Sequence Logic() override;
};

}  // namespace lark
