/*
 * Chooses the whole path and its one colour before the first wait, then sends drops along it a
 * tenth of a second apart. A cell is painted when its drop reaches it, or at once when there is no
 * effect or no point for it to start from. The run ends by waiting for the arrivals.
 */
#include "match3/pieces/boosters/paint_booster.h"

#include "app/sound/audio_assistant.h"
#include "core/collections.h"
#include "engine/scene/description.h"
#include "match3/pieces/boosters/booster_board.h"
#include "match3/pieces/effects/rocket_effect.h"
#include "match3/session/board/running_level.h"

namespace lark {
namespace {

using booster_board::Slots;

constexpr float kSecondsBetweenDrops = 0.1f;

/// A random walk over coloured cells, which jumps when it is stuck. Its first cell is taken whatever the length.
Slots ChoosePath(int length) {
    Slots free = booster_board::ColoredSlots();
    Slots path;
    // Each pick leaves `free`, so no cell comes twice and the loop must end: a length of 12 with 5
    // coloured cells gives a path of 5, and no coloured cell gives an empty one.
    while ((path.empty() || std::ssize(path) < length) && !free.empty()) {
        Slots near;
        if (!path.empty()) {
            std::ranges::copy_if(path.back()->nearSlot, std::back_inserter(near),
                                 [&](Handle<Slot> slot) { return std::ranges::count(free, slot) > 0; });
        }
        path.push_back(Utils::GetRandom(near.empty() ? free : near));
        std::erase(free, path.back());
    }
    return path;
}

void Paint(Slot& slot, ItemColor color) {
    slot.Repaint(color);
    AudioAssistant::Shot("WeedCrush");
}

}  // namespace

void PaintBooster::Describe(Description<PaintBooster>& type) {
    type.Base<IBooster>()
        .Field("chipsCount", &PaintBooster::chipsCount)
        .Field("rocektEffect", &PaintBooster::rocektEffect);
}

Sequence PaintBooster::Logic() {
    const Slots path = ChoosePath(chipsCount);
    const ItemColor color = RunningLevel::RandomColor();
    co_await Seconds(kSecondsBetweenDrops);
    for (Slot& slot : Alive(path)) {
        SendDrop(slot, color);
        co_await Seconds(kSecondsBetweenDrops);
    }
    co_await Arrivals();
}

void PaintBooster::SendDrop(Slot& slot, ItemColor color) {
    const std::optional<Vec2> start = booster_board::TrayPoint();
    if (!rocektEffect || !start) return Paint(slot, color);

    RocketEffect& drop = EmitEffect(*rocektEffect, *start, color);
    drop.SetTarget(slot.object());
    // The colour is captured by value, since this call has returned by the time the drop lands.
    drop.onReach.Add(slot, [color](Slot& reached) { Paint(reached, color); });
    Send(drop);
}

}  // namespace lark
