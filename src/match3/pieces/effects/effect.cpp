#include "match3/pieces/effects/effect.h"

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
    Launch();
    if (killAfterLifetime) StartSequence(KillWhenComplete());
}

Sequence IEffect::KillWhenComplete() {
    co_await Until([&] { return IsComplete(); });
    Kill();
}

}  // namespace lark
