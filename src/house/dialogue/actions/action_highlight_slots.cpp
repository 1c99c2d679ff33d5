/*
 * Moves a single light, shared through the static `highlight`, from one set of cells to the next.
 * The first OnDialogueStart creates it, so Logic finds it ready, puts out the old cells and starts
 * lighting the new ones without waiting for them.
 */
#include "house/dialogue/actions/action_highlight_slots.h"

#include "core/utils.h"
#include "house/dialogue/action_xml.h"
#include "house/tutorial/ui_first_time_manager.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/view/slot_highlight.h"

namespace lark::dialogue {
namespace {

constexpr std::string_view kGoalsTutorial = "Level01Tutorial";

}  // namespace

void ActionHighlightSlots::Serialize(pugi::xml_node element) const {
    action_xml::Write(element, "slots", slots);
    action_xml::Write(element, "autohide", autohide);
}

void ActionHighlightSlots::Deserialize(pugi::xml_node element) {
    action_xml::Read(element, "slots", slots);
    action_xml::Read(element, "autohide", autohide);
}

void ActionHighlightSlots::OnDialogueStart() {
    if (highlight) return;
    highlight = Content::Emit(*Content::GetPrefab<SlotHighlight>());
    highlight->object().SetParent(FieldAssistant::main->sceneFolder.get(), Object::Keep::Local);
    Utils::Reset(highlight->transform());
}

Sequence ActionHighlightSlots::Logic() {
    // The light is kept alive for later steps; with no cells the step ends after this, and the
    // board stays unlit.
    co_await highlight->Hide(/*kill=*/false);
    if (slots.empty()) co_return;
    highlight->autohide = autohide;
    highlight->StartSequence(highlight->Show(slots));
}

void ActionHighlightSlots::OnDialogueComplete() {
    UIScripts::FTUE::UIFirstTimeManager::Offer(kGoalsTutorial);
    // The shared handle is emptied first, so the next action's call finds no light to remove.
    if (highlight && highlight->IsShown()) std::exchange(highlight, nullptr)->HideAndKill();
}

}  // namespace lark::dialogue
