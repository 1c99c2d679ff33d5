/*
 * Passes chips from its own cell to a target cell while the level plays in gravity mode. Setup
 * finds the target from its coordinate and hangs the exit on it, or removes the teleport if there
 * is no such cell. After that OnFrame checks the mode, the chip and the delay, and TeleportChip
 * makes the last checks on both sides.
 */
#include "match3/pieces/modifiers/teleport.h"

#include "engine/scene/description.h"
#include "match3/session/board/running_level.h"
#include "match3/session/board/slot.h"
#include "match3/session/level/level_xml.h"
#include "match3/session/level/slot_settings.h"

namespace lark {
namespace {

/// A chip is taken within this of the middle of the cell, in cells, squared.
constexpr float kSquaredReach = 1.f / 6;

}  // namespace

void Teleport::Describe(Description<Teleport>& type) {
    type.Base<ISlotContent>()
        .Field("enter", &Teleport::enter)
        .Field("exit", &Teleport::exit)
        .Field("delay", &Teleport::delay);
}

void Teleport::OnSetupByContentInfo(Slot& into, SlotContent& info) {
    target_postion = info[kTarget].Coordinate;
    target = Slot::all.Find(target_postion);
    if (!target) {
        into.DetachContent(*this);
        return Kill();
    }
    exit->SetParent(&target->object(), Object::Keep::Local);
    exit->transform().position = {};
}

bool Teleport::HasChipToSend() const {
    return target && target->IsEmpty() && slot->FreeChip();
}

void Teleport::OnFrame() {
    if (!RunningLevel::IsPlaying() || RunningLevel::Mode() != PlayingMode::Gravity) return;
    if (!HasChipToSend() || Time::Now() - lastTime < delay) return;
    // The time is noted before the distance is tested, so a chip that is still too far off also
    // uses up the delay: turned down at 2.00 s, it is looked at again no sooner than 2.15 s.
    lastTime = Time::Now();

    IChip& chip = *slot->chip();
    // Dividing by the slot offset turns the position into cells. A chip 0.4 cells off gives 0.16
    // and may go; at 0.5 it gives 0.25 and must come closer.
    if (SquaredLength(chip.transform().position / RunningLevel::SlotOffset()) > kSquaredReach) return;
    TeleportChip(chip, *target);
}

void Teleport::TeleportChip(IChip& chip, Slot& targetSlot) {
    if (!chip.slot || chip.destroying() || targetSlot.chip()) return;
    if (targetSlot.block && !targetSlot.block->CanItContainChip()) return;
    targetSlot.SetChip(&chip);
    chip.transform().position = {};
}

void Teleport::Serialize(pugi::xml_node& element) const {
    level_xml::Set(element, kTarget, target_postion.ToString());
}

// Fills only `info`; OnSetupByContentInfo takes the coordinate from there.
void Teleport::Deserialize(const pugi::xml_node& element, SlotContent& info) {
    info[kTarget].Coordinate = level_xml::Coordinate(element, kTarget);
}

}  // namespace lark
