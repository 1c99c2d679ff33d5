#include "match3/session/hud/session_labels.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/description.h"
#include "engine/ui/text.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_info.h"

namespace lark {

void MovesLabel::Describe(Description<MovesLabel>& type) {
    type.Field("few", &MovesLabel::few).Field("fewColor", &MovesLabel::fewColor).Field("change", &MovesLabel::change);
}

void MovesLabel::OnEnable() {
    Show(SessionInfo::current->GetMovesCount());
}

void MovesLabel::OnFrame() {
    const int moves = SessionInfo::current->GetMovesCount();
    if (moves == shown_) return;

    Show(moves);
    Require<ClipPlayer>().Play(change);
}

bool MovesLabel::AreFew() const {
    const Handle<LevelRule> rule = SessionInfo::current->rule;
    return shown_ <= few && rule && !rule->targetIsReached;
}

void MovesLabel::Show(int moves) {
    shown_ = moves;
    Text& label = Require<Text>();
    label.text = std::to_string(moves);
    label.color = AreFew() ? fewColor : Color();
}

void CoinsReward::Describe(Description<CoinsReward>& type) {
    type.Field("coinsText", &CoinsReward::coinsText);
}

void CoinsReward::OnEnable() {
    if (!coinsText) coinsText = Require<Text>();
    coinsText->text = "+" + std::to_string(LevelRule::lastCoinsReward);
}

}  // namespace lark
