/*
 * Plays conversations as steps of the task chain. `OnCreate` copies the database into
 * `conversations` and subscribes to progression messages; a matching message, once counted often
 * enough, starts a conversation at its first line. `NextDialogue` moves through the lines, and
 * `CloseConversation` either begins the task tutorial or publishes the step that follows.
 * `currentConversation` points into `conversations`, so that list must not grow or be reordered
 * after `OnCreate`.
 */
#include "house/story/conversation_manager.h"

#include "app/scenes/scene_index.h"
#include "core/locator.h"
#include "engine/scene/description.h"
#include "engine/scene/names.h"
#include "engine/scene/scenes.h"
#include "house/story/conversation_actions.h"
#include "house/story/conversation_ui_manager.h"
#include "house/story/story_keys.h"
#include "house/tasks/event_manager.h"
#include "house/tutorial/ui_first_time_manager.h"
#include "platform/log.h"
#include "profile/current_user.h"

namespace lark {
namespace {

using Eventful::EventManager;
using Eventful::UserProgression;
using UIScripts::FTUE::UIFirstTimeManager;

// Only the ID moves on; the call count is the conversation's own. One with ID 7 and 2 calls
// publishes ID 8 with 2 calls. `delivery` travels in `HouseID`, where `GetNextConversation` looks
// for `kHoldBack`.
void PublishStepAfter(const ConversationInfo& conversation, uint8_t delivery = UserProgression::kDeliverNow) {
    const UserProgression& own = conversation.userProgression;
    EventManager::UserProg().OnNext({.ID = own.ID + 1, .Calls = own.Calls, .HouseID = delivery});
}

}  // namespace

void ConversationManager::Describe(Description<ConversationManager>& type) {
    type.Field("houseConversations", &ConversationManager::houseConversations)
        .Field("conUIManager", &ConversationManager::conUIManager)
        .Action("NextDialogue", &ConversationManager::NextDialogue)
        .Action("CloseConversation", &ConversationManager::CloseConversation)
        .Action("HideConversationCanvas", &ConversationManager::HideConversationCanvas);
}

void ConversationManager::OnCreate() {
    Locator::Add(*this);
    // Reads the database at once, so `houseConversations` must be set before the component is
    // created.
    for (const Conversation& record : houseConversations->conversations) {
        ConversationInfo& conversation =
            conversations.emplace_back(ConversationInfo{.conversationName = record.conversationName,
                                                        .conversationReference = record,
                                                        .userProgression = record.userProgression});
        conversation.conversationCompleted = conversation.IsStoredAsDone();
    }
    // Subscribes last, when the list is complete and its elements no longer move.
    EventManager::OnUserProgression().Add(*this, &ConversationManager::GetNextConversation);
}

void ConversationManager::GetNextConversation(const UserProgression& userProgression) {
    Log::Info("<color=yellow><b>CONVERSATION CHECK ID {} houseID{}</b></color>", userProgression.ID,
              userProgression.HouseID);
    // A message that is held back, or comes while dialogue is skipped, is not counted either. The
    // one from `TutorialCloseConversation` ends here and so leaves the running conversation
    // current.
    if (userProgression.HouseID == UserProgression::kHoldBack || skipDialogue) return;

    for (ConversationInfo& conversation : conversations) {
        const UserProgression& awaited = conversation.userProgression;
        if (awaited.ID != userProgression.ID) continue;
        ++initCounter;
        currentConversation = &conversation;
        // For a conversation that awaits 2 calls, the first message brings the counter to 1 and
        // only makes it current; the second brings it to 2, starts it and sets the counter back to
        // 0.
        if (initCounter == awaited.Calls) {
            StartConversation(conversation);
            initCounter = 0;
            return;
        }
    }
}

void ConversationManager::StartConversation(ConversationInfo& conversation) {
    // Done for this visit only: the chain, not a stored flag, says when it comes again.
    conversation.SetConversationCompleted();
    currentConversation = &conversation;
    // One without lines would take the house and never give it back.
    const std::vector<DialogueElement>& lines = conversation.conversationReference.dialogues;
    if (lines.empty()) return;

    // The portraits must exist before `SetDialogue` looks up the speaker's index among them.
    conUIManager->SetUpCharacters(lines);
    currentDialogue = 0;
    conUIManager->SetUIDialogueOpen(true);
    // A single line is also the last one, so it gets the close button at once.
    lines.size() == 1 ? conUIManager->EnableCloseButton() : conUIManager->EnableNextButton();
    // Shown before the first line is set, because that line's actions may hide the canvas again;
    // the other order would undo them.
    conUIManager->SetDialogueCanvas(true);
    SetDialogue(0, conversation.conversationReference);
}

void ConversationManager::SetDialogue(size_t index, const Conversation& conversation) {
    // `at` throws on an index past the end, so callers check the range first.
    const DialogueElement& line = conversation.dialogues.at(index);
    ConversationCharacterManager& portraits = conUIManager->CharMan();
    conUIManager->SetQuorvLabelKey(line.key);
    portraits.SetCharacterPose(line);
    const int speaker = portraits.GetCharacterIndex(line.character);
    conUIManager->SetDialogueUI(line.characterPosition, speaker);
    // A speaker without a portrait is still named.
    if (speaker < 0) conUIManager->SetCharacterName(EnumName(line.character));
    // Run last, so that an action works on a line that is already set up and can change the
    // buttons, arrow or canvas after it.
    for (const Object& action : Alive(line.actions)) action.Require<IConversationAction>().Execute();
}

void ConversationManager::NextDialogue() {
    if (!currentConversation) return;
    // A message counted for another conversation may have made that one current since this one began.
    const Conversation& shown = currentConversation->conversationReference;
    // Written as a sum because the size is unsigned and `size() - 1` would wrap on an empty list.
    // With three lines, a press at index 1 finds 2 < 3 and moves to 2, where 3 == 3 brings the
    // close button; a further press finds 3 < 3 false.
    if (currentDialogue + 1 < shown.dialogues.size()) {
        ++currentDialogue;
        // The previous speaker is hidden before the next line picks its own portrait.
        conUIManager->CharMan().TurnOffAllCharacters();
        if (currentDialogue + 1 == shown.dialogues.size()) conUIManager->EnableCloseButton();
        SetDialogue(currentDialogue, shown);
    } else {
        conUIManager->EnableCloseButton();
    }
}

void ConversationManager::CloseConversation() {
    conUIManager->CharMan().ClearCharacters();
    conUIManager->SetDialogueCanvas(false);
    conUIManager->SetUIDialogueOpen(false);
    currentDialogue = 0;
    // The screen is cleared even when nothing was current; only the follow-up below needs a
    // conversation.
    if (!currentConversation) return;

    const bool isTaskTutorialDue =
        CurrentUser::main().currentLevel == 1 && UIFirstTimeManager::NeedToShowFTUE(UIFirstTimeManager::kTaskButton);
    // The tutorial takes the place of the next step: in this case nothing is published here.
    if (isTaskTutorialDue && Scenes::ActiveIndex() == SceneIndex::kHouseOne) {
        UIFirstTimeManager::BeginTutorial(UIFirstTimeManager::kTaskButton);
    } else {
        PublishStepAfter(*currentConversation);
    }
}

// The load flag is set even without a current conversation; the message needs one, since its ID
// comes from there.
void ConversationManager::TutorialCloseConversation() {
    story_keys::StartNextConversationOnNextLoad.Set(1);
    if (currentConversation) PublishStepAfter(*currentConversation, UserProgression::kHoldBack);
}

// Hides the canvas only. The portraits, the current line and the hold on the house stay until
// `CloseConversation`.
void ConversationManager::HideConversationCanvas() {
    conUIManager->SetDialogueCanvas(false);
}

}  // namespace lark
