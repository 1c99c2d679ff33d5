#include "house/story/conversation_manager.h"

#include "app/scenes/scene_index.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "house/story/conversation_ui_manager.h"
#include "house/story/story_keys.h"
#include "house/tasks/event_manager.h"
#include "house/tutorial/ui_first_time_manager.h"
#include "platform/log.h"

namespace lark {
namespace {

using Eventful::EventManager;
using Eventful::UserProgression;
using UIScripts::FTUE::UIFirstTimeManager;

void PublishStepAfter(const ConversationInfo& conversation, uint8_t delivery = UserProgression::kDeliverNow) {
    const UserProgression& own = conversation.userProgression;
    EventManager::UserProg().OnNext({.ID = own.ID + 1, .Calls = own.Calls, .HouseID = delivery});
}

}  // namespace

void ConversationManager::Describe(Description<ConversationManager>& type) {
    type.Base<ConversationPlayer>()
        .Action("HideConversationCanvas", &ConversationManager::HideConversationCanvas)
        .Action("SkipDialogue", [](ConversationManager& self) { self.skipDialogue = true; });
}

void ConversationManager::OnCreate() {
    ConversationPlayer::OnCreate();
    EventManager::OnUserProgression().Add(*this, &ConversationManager::GetNextConversation);
}

void ConversationManager::GetNextConversation(const UserProgression& userProgression) {
    Log::Info("<color=yellow><b>CONVERSATION CHECK ID {} houseID{}</b></color>", userProgression.ID,
              userProgression.HouseID);
    if (userProgression.HouseID == UserProgression::kHoldBack || skipDialogue) return;

    for (ConversationInfo& conversation : conversations) {
        const UserProgression& awaited = conversation.userProgression;
        if (awaited.ID != userProgression.ID) continue;
        ++initCounter;
        currentConversation = &conversation;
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
    if (conversation.conversationReference.dialogues.empty()) return;
    Play(conversation);
}

void ConversationManager::CloseConversation() {
    conUIManager->CharMan().ClearCharacters();
    ConversationPlayer::CloseConversation();
    if (!currentConversation) return;

    if (IsTaskTutorialDue() && Scenes::ActiveIndex() == SceneIndex::kHouseOne) {
        UIFirstTimeManager::BeginTutorial(UIFirstTimeManager::kTaskButton);
    } else {
        PublishStepAfter(*currentConversation);
    }
}

void ConversationManager::TutorialCloseConversation() {
    story_keys::StartNextConversationOnNextLoad.Set(1);
    if (currentConversation) PublishStepAfter(*currentConversation, UserProgression::kHoldBack);
}

void ConversationManager::HideConversationCanvas() {
    conUIManager->SetDialogueCanvas(false);
}

}  // namespace lark
