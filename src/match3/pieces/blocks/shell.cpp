/*
 * Sends a piece out to a random plain chip's cell whenever the shell is hit. A matched chip
 * destroyed in one of hitterSlots hits the shell's own slot, and Hit releases the piece before the
 * base class handles the blow.
 */
#include "match3/pieces/blocks/shell.h"

#include "app/project.h"
#include "core/collections.h"
#include "engine/scene/description.h"
#include "match3/pieces/content/neighbours.h"
#include "match3/pieces/effects/node_effect.h"
#include "match3/session/board/field_assistant.h"
#include "platform/random.h"

namespace lark {

void Shell::Describe(Description<Shell>& type) {
    type.Base<ISlotContent>()
        .Field("nodeEffect", &Shell::nodeEffect)
        .Field("emitter", &Shell::emitter)
        .Field("reference", &Shell::reference);
}

void Shell::Initialize() {
    IBlock::Initialize();
    Project::onSlotContentPrepareToDestroy.Add(*this, &Shell::OnContentDestroy);
}

void Shell::OnContentDestroy(ISlotContent& content) {
    if (IsMatchedChip(content) && content.slot && std::ranges::count(hitterSlots, content.slot) > 0) {
        slot->HitAndScore();
    }
}

int Shell::Hit(const OptionalHitContext& hit) {
    Perform("Hit");
    ReleasePearl();
    return IBlock::Hit(hit);
}

void Shell::ReleasePearl() {
    // Chips that are already being destroyed are left out. With no candidate the hit still counts,
    // but nothing is released.
    const auto candidates =
        Slot::allActive.Where([](const Slot& cell) { return cell.PlainChip() && !cell.chip()->destroying(); });
    if (candidates.empty()) return;

    const Handle<Slot> target = Utils::GetRandom(candidates);
    // Captures the target and the template by value, because it may run when the flight lands,
    // long after this function has returned.
    const auto place = [target, pearl = reference] { FieldAssistant::main->Add(*pearl, target.get()); };
    // Without an effect or an emitter the piece is placed at once, with no flight.
    if (!nodeEffect || !emitter) return place();

    NodeEffect& flight = EmitEffect(*nodeEffect, emitter->transform().WorldPosition());
    flight.SetTarget(target->object());
    flight.onReach.Add(place);
    flight.Play();
}

}  // namespace lark
