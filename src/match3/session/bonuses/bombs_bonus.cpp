/*
 * Turns moves into bombs on cells with plain chips, then sets the bombs off one at a time. Logic
 * burns a move for each bomb it sends and waits until `inFlight_` is back at zero, so no explosion
 * starts while a bomb is still on its way. A skip ends the run early.
 */
#include "match3/session/bonuses/bombs_bonus.h"

#include "core/collections.h"
#include "core/content.h"
#include "core/object_tag.h"
#include "engine/scene/description.h"
#include "match3/pieces/chips/chip.h"
#include "match3/pieces/effects/collection_effect.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/view/game_camera.h"

namespace lark {
namespace {

std::vector<Handle<Slot>> ChoosePlainChips(int count) {
    std::vector<Handle<Slot>> slots;
    for (Slot& slot : Slot::allActive) {
        if (slot.PlainChip()) slots.emplace_back(slot);
    }
    while (std::ssize(slots) > count)
        slots.erase(slots.begin() + Random().Range(0, static_cast<int>(slots.size()) - 1));
    // The cells were gathered in board order, so without this shuffle the bombs would come row by
    // row.
    return Utils::Unsort(slots);
}

}  // namespace

std::vector<Handle<ISlotContent>> BombsBonus::FindPowerups() {
    return ILiveContent::GetAll<ISlotContent>(
        [](ISlotContent& content) { return content.Is<IBomb>() && content.isActiveContent(); });
}

void BombsBonus::Describe(Description<BombsBonus>& type) {
    type.Field("bombsCount", &BombsBonus::bombsCount)
        .Field("bombTypes", &BombsBonus::bombTypes)
        .Field("nodeEffect", &BombsBonus::nodeEffect);
}

bool BombsBonus::IsComplete() const {
    // With moves left but no plain chip to turn into a bomb, another round would send nothing, for ever.
    bool canSend = false;
    if (!SessionInfo::current->OutOfLimit()) {
        for (const Slot& slot : Slot::allActive) canSend = canSend || slot.PlainChip();
    }
    // Bombs still on the board keep the bonus going even with no moves left: the next run sends
    // none and goes straight on to exploding them.
    return bombTypes.empty() || (!canSend && FindPowerups().empty());
}

Sequence BombsBonus::Logic() {
    SessionInfo& session = *SessionInfo::current;
    for (Object& counter : FieldAssistant::main->Target->children()) counter.SetActive(false);
    ShowCoinBonus();

    for (Slot& slot : Alive(ChoosePlainChips(std::min(session.GetMovesCount(), bombsCount)))) {
        session.BurnMove();
        SendBomb(slot);
        if (IsSkipped()) co_return;
        co_await Seconds(0.05f);
    }
    co_await Until([&] { return inFlight_ == 0 || IsSkipped(); });
    if (IsSkipped()) co_return;

    ++session.rule->matchDate;
    co_await Seconds(0.1f);
    co_await CollapseAllPowerups();
}

// Raises `inFlight_` once, and PlaceBomb lowers it once, whether the bomb flies or is placed at
// once. `bombTypes` must not be empty here.
void BombsBonus::SendBomb(Slot& slot) {
    ++inFlight_;
    const Handle<IChip> bomb = Utils::GetRandom(bombTypes);
    const Object* emitter = ObjectTag::GetFirst("MovesCounter");
    if (!nodeEffect || !emitter) return PlaceBomb(*bomb, slot);

    CollectionEffect& effect = *Content::Emit(*nodeEffect);
    effect.transform().SetWorldPosition(GameCamera::main->WorldPointOf(*emitter));
    effect.target = slot.object();
    effect.SetItem(*bomb, slot.color());
    // This runs after SendBomb has returned, so it holds handles by value and not the local
    // reference to the cell.
    effect.onReach.Add(*this, [bomb, cell = Handle<Slot>(slot)](BombsBonus& bonus) { bonus.PlaceBomb(*bomb, *cell); });
    effect.Play();
}

void BombsBonus::PlaceBomb(const IChip& bomb, Slot& slot) {
    --inFlight_;
    FieldAssistant::main->Add(bomb, &slot, ItemColor::Unknown);
    StartRewarding(slot);
}

Sequence BombsBonus::CollapseAllPowerups() {
    for (bool anyLeft = true; anyLeft; co_await Seconds(0.2f)) {
        std::vector<Handle<ISlotContent>> bombs = FindPowerups();
        // Counted before the bombs already being destroyed are dropped, so the loop also waits for
        // the last of them to disappear.
        anyLeft = !bombs.empty();
        std::erase_if(bombs, [](Handle<ISlotContent> bomb) { return bomb->destroying(); });
        // One bomb per pass. The list is made anew each time, since an explosion may set off or
        // remove others.
        if (!bombs.empty()) Utils::GetRandom(bombs)->bomb()->Explode();
    }
}

}  // namespace lark
