/*
 * Pays a named score bonus and praises it with a text, a sound and an animation, one banner at a
 * time.
 */
#include "match3/session/flow/feedback.h"

#include "app/sound/audio_assistant.h"
#include "core/utils.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/description.h"
#include "engine/ui/text.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_info.h"

namespace lark {

void Feedback::Describe(Description<Feedback>& type) {
    type.Field("text", &Feedback::text);
}

void Feedback::Play(std::string_view name) {
    const std::vector<ScoreBonus>& bonuses = SessionInfo::current->rule->scoreBonus;
    const auto bonus = std::ranges::find(bonuses, name, &ScoreBonus::name);
    // Without a banner in the scene no points are given either, since `Playing` is what adds them.
    if (bonus != bonuses.end() && main) main->StartSequence(main->Playing(*bonus));
}

void Feedback::OnCreate() {
    if (auto* player = Get<ClipPlayer>()) animation = *player;
}

// Takes its own copy of the bonus, because it runs on after `Play` has returned.
Sequence Feedback::Playing(ScoreBonus bonus) {
    SessionInfo::current->AddScorePoint(bonus.score);
    // Comes after the points, so praise that arrives during another banner still scores.
    if (!animation || animation->IsPlaying()) co_return;

    text->text = Utils::FormatText("{0}\n<size=60%>+{1}</size>", bonus.text, bonus.score);
    AudioAssistant::Shot(bonus.clip);
    animation->Play(animation->defaultClip);
    co_await While([this] { return animation && animation->IsPlaying(); });
}

}  // namespace lark
