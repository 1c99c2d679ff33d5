#include "match3/pieces/boosters/bomb_gift_booster.h"

#include "engine/scene/description.h"
#include "match3/pieces/boosters/booster_board.h"
#include "match3/session/board/field_assistant.h"

namespace lark {
namespace {

constexpr float kSecondsBetweenBombs = 0.5f;
constexpr float kEffectSeconds = 1;

Sequence DestroySoon(Handle<Object> effect) {
    co_await Seconds(kEffectSeconds);
    if (effect) effect->Destroy();
}

}  // namespace

void BombGiftBooster::Describe(Description<BombGiftBooster>& type) {
    type.Base<IBooster>().Field("InstanceEffect", &BombGiftBooster::InstanceEffect);
}

Sequence BombGiftBooster::Give(float delaySeconds, std::vector<std::string_view> bombs) {
    Perform(kUse);
    co_await Seconds(delaySeconds);
    booster_board::RaiseMatchDate();
    for (const std::string_view bomb : bombs) {
        Place(bomb);
        co_await Seconds(kSecondsBetweenBombs);
    }
}

void BombGiftBooster::Place(std::string_view bomb) {
    const IChip* prefab = Content::GetPrefab<IChip>(bomb);
    const ISlotContent* placed = prefab ? FieldAssistant::main->Add(*prefab) : nullptr;
    if (placed && InstanceEffect) StartSequence(DestroySoon(InstanceEffect->Instantiate(&placed->slot->object())));
}

Sequence RainbowBallBooster::Logic() {
    return Give(1.5f, {"Cake"});
}

}  // namespace lark
