/*
 * Points the player at cells with one hand that successive steps reuse: Logic looks for a live
 * one, hides it, and creates one only when there are cells to show and none was found.
 */
#include "house/dialogue/actions/action_helper.h"

#include "house/dialogue/action_xml.h"
#include "match3/session/board/field_assistant.h"

namespace lark::dialogue {

void ActionHelper::Serialize(pugi::xml_node element) const {
    action_xml::Write(element, "slots", slots);
    action_xml::Write(element, "looping", looping);
    action_xml::Write(element, "autohide", autohide);
}

void ActionHelper::Deserialize(pugi::xml_node element) {
    action_xml::Read(element, "slots", slots);
    action_xml::Read(element, "looping", looping);
    action_xml::Read(element, "autohide", autohide);
}

Sequence ActionHelper::Logic() {
    Handle<DialogueHelper> hand = ILiveContent::Find<DialogueHelper>();
    if (hand) co_await hand->Hide();
    if (slots.empty()) co_return;

    if (!hand) {
        hand = Content::Emit(*Content::GetPrefab<DialogueHelper>());
        hand->object().SetParent(FieldAssistant::main->sceneFolder.get(), Object::Keep::Local);
    }
    // Both settings go in before Show, which reads `autohide` at once.
    hand->loopingMode = looping;
    hand->autohide = autohide;
    // Show doesn't wait for the hand, so the script goes on while it moves.
    hand->Show(slots);
}

}  // namespace lark::dialogue
