#include "match3/pieces/effects/effect.h"

#include "engine/effects/trail.h"
#include "engine/scene/description.h"
#include "match3/session/board/field_assistant.h"

namespace lark {

void IEffect::Describe(Description<IEffect>& type) {
    type.Field("killAfterLifetime", &IEffect::killAfterLifetime);
}

void IEffect::Play() {
    if (std::exchange(isStarted, true)) return;
    if (!object().parent() && FieldAssistant::main) {
        object().SetParent(FieldAssistant::main->sceneFolder.get(), Object::Keep::Local);
    }
    object().SetActive(true);
    // A copy keeps the ribbon of wherever its template or its last run left it.
    if (Trail* trail = Get<Trail>()) trail->Clear();
    Launch();
    if (killAfterLifetime) StartSequence(KillWhenComplete());
}

Sequence IEffect::KillWhenComplete() {
    co_await Until([&] { return IsComplete(); });
    Kill();
}

}  // namespace lark
