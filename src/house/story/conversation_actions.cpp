/*
 * Carries out the side effects that a line of dialogue can hold. `SetDialogue` of the manager or
 * the player calls `Execute` on a line's actions once its text and portrait are set. An action
 * that needs a screen, header or player asks the `Locator` for it at that moment and passes it
 * over when the answer is null. Stored flags are written without such a target.
 */
#include "house/story/conversation_actions.h"

#include "core/locator.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "house/rooms/header/ui_manager.h"
#include "house/story/conversation_manager.h"
#include "house/story/conversation_ui_manager.h"
#include "house/story/story_keys.h"

namespace lark {

// Publishes the next step while the conversation is still on show: neither the canvas nor the
// portraits are touched by this route.
void CompleteTutorialConversation::Execute() {
    if (auto* player = Locator::Get<ConversationManager>()) player->TutorialCloseConversation();
}

void ShowConversationCanvas::Execute() {
    if (auto* screen = Locator::Get<ConversationUIManager>()) screen->ShowDialogueCanvas();
}

void HideConversationCanvas::Execute() {
    auto* screen = Locator::Get<ConversationUIManager>();
    if (!screen) return;
    // The return above comes first, so the play button stays as it was when there is no canvas to
    // hide.
    screen->HideDialogueCanvas();
    if (auto* header = Locator::Get<UIManager>()) header->DeactivatePlayButton();
}

void ShowArrowCanvas::Execute() {
    if (auto* screen = Locator::Get<ConversationUIManager>()) screen->ShowArrowCanvas();
}

void HideArrowCanvas::Execute() {
    if (auto* screen = Locator::Get<ConversationUIManager>()) screen->HideArrowCanvas();
}

void SetArrowPosition::Describe(Description<SetArrowPosition>& type) {
    type.Field("arrowAnchorMin", &SetArrowPosition::arrowAnchorMin)
        .Field("arrowAnchorMax", &SetArrowPosition::arrowAnchorMax)
        .Field("arrowRotation", &SetArrowPosition::arrowRotation)
        .Field("showArrow", &SetArrowPosition::showArrow)
        .Field("hideTasksButton", &SetArrowPosition::hideTasksButton);
}

void SetArrowPosition::Execute() {
    if (auto* screen = Locator::Get<ConversationUIManager>()) {
        screen->SetArrowPosition(arrowAnchorMin, arrowAnchorMax, arrowRotation);
        // With `showArrow` false the arrow is only moved; one that is already on stays on.
        if (showArrow) screen->Arrow()->SetActive(true);
    }
    if (auto* header = Locator::Get<UIManager>(); header && hideTasksButton) header->DeactivateTaskButton();
}

void DisableAllItemsExceptSofa::Describe(Description<DisableAllItemsExceptSofa>& type) {
    type.Field("objectForTutorial", &DisableAllItemsExceptSofa::objectForTutorial);
}

void DisableAllItemsExceptSofa::Execute() {
    auto* header = Locator::Get<UIManager>();
    if (!header) return;
    header->TurnOffAllButOneInteractionObjects(header->GetInteractionObjectIndexByName(objectForTutorial));
    header->ShowTutorialPart2();
}

void EnableAllItems::Execute() {
    auto* header = Locator::Get<UIManager>();
    // Clears the dialogue state on the header alone. The manager's current line is untouched, so
    // `NextDialogue` can still go on from it.
    if (!header) return;
    header->SetDialogueOpen(false);
    header->ActivatePlayButton();
}

void EnableTutorialPart::Describe(Description<EnableTutorialPart>& type) {
    type.Field("objectForTutorial", &EnableTutorialPart::objectForTutorial);
}

void EnableTutorialPart::Execute() {
    if (auto* header = Locator::Get<UIManager>()) header->ShowTutorialPart2();
    // Stands outside the header check, so the flag is set even where there is no header.
    story_keys::MetCarpenter.Set(1);
}

void FinishHouseOneInPrefs::Execute() {
    Prefs::IsHouseOneFinished.Set(1);
}

}  // namespace lark
