/*
 * Waits out a delay, takes one item from the player, then places the named bombs one after
 * another, each marked by an effect that lasts a second. Give is the shared sequence, which a
 * booster's Logic returns with its own delay and list, and Place does a single bomb. The level can
 * go during any wait, so Give checks its LevelWatch after each one before it touches the board.
 */
#include "match3/pieces/boosters/bomb_gift_booster.h"

#include "core/collections.h"
#include "engine/scene/description.h"
#include "match3/pieces/boosters/booster_board.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/board/running_level.h"
#include "match3/session/flow/session_assistant.h"
#include "match3/session/flow/session_info.h"
#include "profile/current_user.h"

namespace lark {
namespace {

constexpr float kSecondsBetweenBombs = 0.5f;
constexpr float kEffectSeconds = 1;

Sequence DestroySoon(Handle<Object> effect) {
    co_await Seconds(kEffectSeconds);
    // The effect may have gone with its parent cell during the wait, so the handle is tested
    // again.
    if (effect) effect->Destroy();
}

}  // namespace

void BombGiftBooster::Describe(Description<BombGiftBooster>& type) {
    type.Base<IBooster>().Field("InstanceEffect", &BombGiftBooster::InstanceEffect);
}

Sequence BombGiftBooster::Give(float delaySeconds, std::vector<std::string_view> bombs) {
    // Left meanwhile, it would be charged for bombs that have nowhere to go.
    const booster_board::LevelWatch level;
    co_await Seconds(delaySeconds);
    if (!level.IsPlaying()) co_return;
    // Charged only after the delay and the check, so a level left during the delay costs nothing.
    // From here on the item is spent, even if the level goes between two bombs.
    CurrentUser::main().Add(itemID, -1);
    booster_board::RaiseMatchDate();
    for (size_t i = 0; i < bombs.size(); ++i) {
        // No wait before the first: three bombs come 0, 0.5 and 1 second after the charge.
        if (i > 0) co_await Seconds(kSecondsBetweenBombs);
        if (!level.IsPlaying()) co_return;
        Place(bombs[i]);
    }
}

void BombGiftBooster::Place(std::string_view bomb) {
    std::vector<Handle<IChip>> named = SessionAssistant::main->chipPrefabs;
    // Dead handles go too. Templates that share the name all stay, and one of them is drawn.
    std::erase_if(named, [&](Handle<IChip> prefab) { return !prefab || prefab->object().name != bomb; });
    const Handle<IChip> prefab = Utils::GetRandom(named);
    const ISlotContent* placed = prefab ? FieldAssistant::main->Add(*prefab) : nullptr;
    if (!placed || !InstanceEffect) return;
    // On the cell, since the booster may be on a menu that is hidden by now.
    Slot& slot = *placed->slot;
    slot.StartSequence(DestroySoon(InstanceEffect->Instantiate(&slot.object())));
}

Sequence RainbowBallBooster::Logic() {
    return Give(1.5f, {"Cake"});
}

}  // namespace lark
