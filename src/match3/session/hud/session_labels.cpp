/*
 * Writes the last coin reward into a label on enabling, so the reward must be set before the
 * object is shown.
 */
#include "match3/session/hud/session_labels.h"

#include "engine/scene/description.h"
#include "engine/ui/text.h"
#include "match3/session/flow/level_rule.h"

namespace lark {

void CoinsReward::Describe(Description<CoinsReward>& type) {
    type.Field("coinsText", &CoinsReward::coinsText);
}

void CoinsReward::OnEnable() {
    if (!coinsText) coinsText = Require<Text>();
    coinsText->text = "+" + std::to_string(LevelRule::lastCoinsReward);
}

}  // namespace lark
