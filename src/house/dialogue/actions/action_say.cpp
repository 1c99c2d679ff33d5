/*
 * Shows a line in a speech bubble and holds the script until it is clicked. The dialogue's say
 * actions share one bubble: the first OnDialogueStart creates it hidden under the canvas, each
 * Logic fills and shows it, and the first OnDialogueComplete kills it.
 */
#include "house/dialogue/actions/action_say.h"

#include "core/localization_assistant.h"
#include "engine/scene/names.h"
#include "house/dialogue/action_xml.h"
#include "house/dialogue/actions/action_settings.h"
#include "house/dialogue/dialogue.h"
#include "house/dialogue/speech_bubble.h"

namespace lark::dialogue {

void ActionSay::Serialize(pugi::xml_node element) const {
    action_xml::Write(element, "corner", corner);
    action_xml::Write(element, "localized", localized);
    action_xml::Write(element, localized ? "key" : "text", localized ? key : text);
}

void ActionSay::Deserialize(pugi::xml_node element) {
    action_xml::Read(element, "corner", corner);
    action_xml::Read(element, "localized", localized);
    // `localized` has to be read first, since it picks both the attribute and the member that
    // receives it.
    action_xml::Read(element, localized ? "key" : "text", localized ? key : text);
}

void ActionSay::OnDialogueStart() {
    if (bubble) return;
    bubble = Content::Emit(*Content::GetPrefab<SpeechBubble>());
    bubble->object().SetParent(&dialogue->canvas->object(), Object::Keep::Local);
    Transform& place = bubble->transform();
    place.anchorMin = place.position = place.size = {0, 0};
    place.anchorMax = place.scale = {1, 1};
    bubble->object().SetActive(false);
}

Sequence ActionSay::Logic() {
    // The character is looked up as the step runs, so it is whoever stands in the corner by then,
    // or null.
    bubble->Say(Line(), ActionCharacter::In(corner));
    if (!bubble->object().IsActiveSelf()) co_await bubble->Show();
    co_await Until([] { return bubble->clicked; });
    co_await bubble->Hide();
}

std::string ActionSay::Line() const {
    if (!localized) return text;
    // With the key path "swap" and the key "1" this is "dialogue/swap/1". The path is static, so
    // an ActionSettings step has to run before this one.
    return Phrase(fmt::format("dialogue/{}/{}", ActionSettings::KeyPath, key));
}

void ActionSay::OnDialogueComplete() {
    if (bubble) std::exchange(bubble, nullptr)->Kill();
}

ActionInfo::State ActionSay::GetState() const {
    return {{"Last Speach", GetDetails()}};
}

std::string ActionSay::GetDetails() const {
    return fmt::format("{}: {}", EnumName(corner), localized ? "@" + key : text);
}

}  // namespace lark::dialogue
