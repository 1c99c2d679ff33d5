/*
 * Shows a conversation line by line, for derived classes that decide which one to play. `OnCreate`
 * copies the records, `Play` makes one current and shows its first line, and `NextDialogue` and
 * `CloseConversation` take it from there. Unlike `ConversationManager`, it neither listens to the
 * task chain nor publishes a step itself. `currentConversation` points into `conversations`, so
 * the list must not grow while that pointer is in use.
 */
#include "house/story/conversation_player.h"

#include "core/locator.h"
#include "engine/scene/description.h"
#include "house/story/conversation_actions.h"
#include "house/story/conversation_ui_manager.h"
#include "house/tutorial/ui_first_time_manager.h"
#include "profile/current_user.h"

namespace lark {

using UIScripts::FTUE::UIFirstTimeManager;

void ConversationPlayer::Describe(Description<ConversationPlayer>& type) {
    type.Field("houseConversations", &ConversationPlayer::houseConversations)
        .Field("conUIManager", &ConversationPlayer::conUIManager)
        .Action("NextDialogue", &ConversationPlayer::NextDialogue)
        .Action("CloseConversation", &ConversationPlayer::CloseConversation);
}

void ConversationPlayer::OnCreate() {
    Locator::Add(*this);
    for (const Conversation& record : HouseConversations()) {
        conversations.push_back({.conversationName = record.conversationName,
                                 .conversationReference = record,
                                 .userProgression = record.userProgression});
        conversations.back().conversationCompleted = conversations.back().IsStoredAsDone();
    }
}

void ConversationPlayer::Play(ConversationInfo& conversation) {
    // Set first, because `SetDialogue` follows this pointer without a check.
    currentConversation = &conversation;
    conversationLength = conversation.conversationReference.dialogues.size();
    conUIManager->SetUpCharacters(*this, conversation.conversationReference.dialogues);
    // Goes through the virtual method, so a derived class can change how the house is taken;
    // `CloseConversation` gives it back by the same way.
    SetUIDialogueOpen(true);
    conUIManager->SetDialogueCanvas(true);
    SetDialogue(0);
}

void ConversationPlayer::NextDialogue() {
    if (!currentConversation) return;
    // A message counted for another conversation may have made that one current since this one began.
    if (currentDialogue + 1 < currentConversation->conversationReference.dialogues.size()) {
        // `SetDialogue` stores the new index and picks the button, so nothing else has to be
        // updated here.
        SetDialogue(currentDialogue + 1);
    } else {
        conUIManager->EnableCloseButton();
    }
}

void ConversationPlayer::CloseConversation() {
    // Only the line is reset. `currentConversation` stays, so an override can still read which
    // conversation was closed.
    currentDialogue = 0;
    conUIManager->SetDialogueCanvas(false);
    SetUIDialogueOpen(false);
}

void ConversationPlayer::SetDialogue(size_t index) {
    const std::vector<DialogueElement>& lines = currentConversation->conversationReference.dialogues;
    currentDialogue = index;
    // With two lines, index 0 gives 1 < 2 and the next button; index 1 gives 2 < 2, which is
    // false, and the close button.
    index + 1 < lines.size() ? conUIManager->EnableNextButton() : conUIManager->EnableCloseButton();
    const DialogueElement& line = lines.at(index);
    ConversationCharacterManager& portraits = conUIManager->CharMan();
    conUIManager->SetQuorvLabelKey(line.key);
    portraits.SetCharacterPose(line);
    const int speaker = portraits.GetCharacterIndex(line.character);
    conUIManager->SetDialogueUI(line.characterPosition, speaker);
    // A speaker without a portrait is still named.
    if (speaker < 0) conUIManager->SetCharacterName(EnumName(line.character));
    // The index, button and text are settled by now, so an action that asks for the next line
    // starts from the right one.
    for (const Object& action : Alive(lines[index].actions)) action.Require<IConversationAction>().Execute();
}

void ConversationPlayer::SetUIDialogueOpen(bool status) {
    conUIManager->SetUIDialogueOpen(status);
}

bool ConversationPlayer::IsTaskTutorialDue() {
    // The level is tested first, so the tutorial's state is looked up only for a player at level
    // 1.
    return CurrentUser::main().currentLevel == 1 && UIFirstTimeManager::NeedToShowFTUE(UIFirstTimeManager::kTaskButton);
}

}  // namespace lark
