/*
 * Pops up a number as a copy of a template. `ShowScore` drops scores of zero or less and passes
 * the rest to `Emit`, which takes ready text and prefers the caller's template to the shared one.
 */
#include "match3/pieces/effects/score_effect.h"

#include "engine/scene/description.h"
#include "engine/ui/text.h"

namespace lark {

void ScoreEffect::Describe(Description<ScoreEffect>& type) {
    type.Base<IEffect>().Field("label", &ScoreEffect::label);
}

void ScoreEffect::ShowScore(Vec2 position, int score, ItemColor color, float scale, const ScoreEffect* reference) {
    if (score > 0) Emit(position, std::to_string(score), color, scale, reference);
}

void ScoreEffect::Emit(Vec2 position, std::string score, ItemColor color, float scale, const ScoreEffect* reference) {
    // Kept for later calls, and looked up again only while it is empty.
    if (!mainReference) mainReference = Content::GetPrefab<ScoreEffect>();
    if (!reference) reference = mainReference.get();
    if (!reference) return;

    ScoreEffect& effect = EmitEffect(*reference, position, color);
    effect.transform().SetScale(scale);
    effect.SetScore(std::move(score));
    effect.Play();
}

void ScoreEffect::SetScore(std::string score) {
    label->text = std::move(score);
}

}  // namespace lark
