#pragma once

#include "match3/pieces/boosters/group_rule_booster.h"

namespace lark {

class RocketEffect;
class Slot;

/// Paints a winding path of cells in one of the level's colours.
class PaintBooster final : public GroupRuleBooster {
public:
    static void Describe(Description<PaintBooster>& type);

    Sequence Logic() override;

    int chipsCount = 12;
    Handle<RocketEffect> rocektEffect;

private:
    void SendDrop(Slot& slot, ItemColor color);
};

}  // namespace lark
