/*
 * Controls which cells take input through `Slot::interactive`: no value leaves the whole board
 * open, an empty list closes it, and a filled one opens just its cells. OnDialogueStart closes the
 * board, Logic sets the value for its step, and OnDialogueComplete opens it again.
 */
#include "house/dialogue/actions/action_limit_interaction.h"

#include "engine/run_reset.h"
#include "house/dialogue/action_xml.h"
#include "match3/session/board/slot.h"

namespace lark::dialogue {
namespace {

// A run may end in the middle of a lesson.
const RunReset kLiftLimits{[] { ActionLimitInteraction::limitClickBomb = false; }};

}  // namespace

void ActionLimitInteraction::Serialize(pugi::xml_node element) const {
    action_xml::Write(element, "slots", slots);
    action_xml::Write(element, "disable", disable);
}

void ActionLimitInteraction::Deserialize(pugi::xml_node element) {
    action_xml::Read(element, "slots", slots);
    action_xml::Read(element, "disable", disable);
}

void ActionLimitInteraction::OnDialogueStart() {
    limitClickBomb = true;
    Slot::interactive.emplace();
}

Sequence ActionLimitInteraction::Logic() {
    // With `disable` the slots are ignored; a bare element, with neither set, closes the board.
    Slot::interactive = disable ? std::nullopt : std::optional(slots);
    co_return;
}

void ActionLimitInteraction::OnDialogueComplete() {
    limitClickBomb = false;
    Slot::interactive.reset();
}

}  // namespace lark::dialogue
