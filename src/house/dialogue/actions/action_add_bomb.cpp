/*
 * Adds one configured piece to each listed cell in turn, with a pause after each.
 */
#include "house/dialogue/actions/action_add_bomb.h"

#include "house/dialogue/action_xml.h"
#include "house/dialogue/cells.h"
#include "match3/pieces/chips/chip.h"
#include "match3/session/board/field_assistant.h"

namespace lark::dialogue {
namespace {

constexpr float kSecondsPerBomb = 0.2f;

}  // namespace

void ActionAddBomb::Serialize(pugi::xml_node element) const {
    action_xml::Write(element, "prefab", prefab);
    action_xml::Write(element, "slots", slots);
}

void ActionAddBomb::Deserialize(pugi::xml_node element) {
    action_xml::Read(element, "prefab", prefab);
    action_xml::Read(element, "slots", slots);
}

Sequence ActionAddBomb::Logic() {
    if (!prefab) co_return;
    // Cells without a slot are dropped before the loop and cost no pause: five cells, one of them
    // a hole, take 4 × 0.2 = 0.8 seconds, the pause after the last bomb included.
    for (const int2 cell : CellsOnBoard(slots)) {
        FieldAssistant::main->Add(*prefab, cell, ItemColor::Unknown);
        co_await Seconds(kSecondsPerBomb);
    }
}

std::string ActionAddBomb::GetDetails() const {
    return fmt::format("{} x{}", prefab ? prefab->object().name : "N/A", slots.size());
}

}  // namespace lark::dialogue
