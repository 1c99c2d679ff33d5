/*
 * Takes a conversation from its start to its close and holds the list that tells which are done.
 * OnCreate pairs each record of the database with the item handlers of the scene; OnStart then
 * plays the first unless it is done. StartConversation sets up portraits, buttons and the line
 * counter, NextDialogue moves the counter, SetDialogue draws one line, and CloseConversation gives
 * the house back. currentConversation points at the entry that was started, so the list must not
 * be resized while it is in use. RestoreCompletedConversations marks entries as done without
 * playing them.
 */
#include "house/story/new_conversation_manager.h"

#include <algorithm>

#include "app/labels/quorv_label.h"
#include "app/pages/ui_assistant.h"
#include "core/locator.h"
#include "core/utils.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/sequence/waits.h"
#include "house/ports.h"
#include "house/rooms/header/house_offers.h"
#include "house/rooms/header/ui_manager.h"
#include "house/rooms/items/item_handler.h"
#include "house/story/conversation_actions.h"
#include "house/story/conversation_ui_manager.h"
#include "house/story/story_keys.h"
#include "house/tasks/task_manager.h"
#include "house/tasks/task_ui_prefab.h"
#include "house/tutorial/ui_first_time_manager.h"
#include "platform/log.h"
#include "profile/current_user.h"

namespace lark {
namespace {

using UIScripts::FTUE::UIFirstTimeManager;
namespace stage = conversation_stage;

// Compared with conversationName as it stands in the database, so the spelling here has to match
// the record.
constexpr std::string_view kTutorialPart2 = "Tutorial - Part 2";
constexpr std::string_view kEndOfHouseOne = "Contest-Result";
constexpr int kQuietTriggers = 5;
constexpr float kLivesTutorialDelaySeconds = 0.2f;
constexpr std::string_view kLivesTutorial = "XLivesTutorial";

/// Whether the player is a newcomer who has yet to be shown the task window.
bool IsTaskTutorialDue() {
    // Asked both when the scene starts and when a conversation closes. At any level other than 1
    // the tutorial is not due.
    return CurrentUser::main().currentLevel == 1 && UIFirstTimeManager::NeedToShowFTUE(UIFirstTimeManager::kTaskButton);
}

template <class Test>
const ConversationInfo* LastWithTask(const std::vector<ConversationInfo>& conversations, const Test& test) {
    // The search runs from the end, so when two conversations list the same task the later one is
    // found. The result points into the vector and is valid only while its elements stay in place.
    const auto found = std::find_if(conversations.rbegin(), conversations.rend(), [&](const ConversationInfo& info) {
        return Utils::Contains(info.taskItems, test);
    });
    return found == conversations.rend() ? nullptr : &*found;
}

/// The legacy record holds its item as any component.
auto Furnishes(const Handle<Component>& item) {
    // An empty item matches nothing. Without that test it would equal the empty handler of a task
    // whose item was not found in the scene.
    return [item = item.get()](const TaskReferences& task) { return item && task.itemHandler.get() == item; };
}

}  // namespace

void NewConversationManager::Describe(Description<NewConversationManager>& type) {
    using Self = NewConversationManager;
    type.Field("houseConversations", &Self::houseConversations)
        .Field("charactersAssets", &Self::charactersAssets)
        .Field("taskManager", &Self::taskManager)
        .Field("uiManager", &Self::uiManager)
        .Field("dialogueCanvas", &Self::dialogueCanvas)
        .Field("nextButton", &Self::nextButton)
        .Field("closeButton", &Self::closeButton)
        .Field("arrowCanvas", &Self::arrowCanvas)
        .Field("arrow", &Self::arrow)
        .Field("conversationText", &Self::conversationText)
        .Field("characterName", &Self::characterName)
        .Field("leftCharacterPosition", &Self::leftCharacterPosition)
        .Field("rightCharacterPosition", &Self::rightCharacterPosition)
        .Field("characterNameBackground", &Self::characterNameBackground)
        .Field("LeftTrianglePosition", &Self::LeftTrianglePosition)
        .Field("RightTrianglePosition", &Self::RightTrianglePosition)
        .Action("StartNextConversation", &Self::StartNextConversation)
        .Action("ConversationSafeTrigger", &Self::ConversationSafeTrigger)
        .Action("TutorialPart2", &Self::TutorialPart2)
        .Action("NextDialogue", &Self::NextDialogue)
        .Action("CloseConversation", &Self::CloseConversation)
        .Action("ShowDialogueCanvas", &Self::ShowDialogueCanvas)
        .Action("HideDialogueCanvas", &Self::HideDialogueCanvas)
        .Action("ShowArrowCanvas", &Self::ShowArrowCanvas)
        .Action("HideArrowCanvas", &Self::HideArrowCanvas);
}

void NewConversationManager::OnCreate() {
    Locator::Add(*this);
    if (!uiManager) uiManager = Scenes::Find<UIManager>();

    // Gathered once before the loop, then searched for each task of each record.
    const auto handlers = Scenes::FindAll<ItemHandler>();
    for (const Conversation& record : HouseConversations()) {
        ConversationInfo& conversation =
            conversations.emplace_back(ConversationInfo{.conversationName = record.conversationName,
                                                        .conversationReference = record,
                                                        .userProgression = record.userProgression});
        conversation.conversationCompleted = conversation.IsStoredAsDone();
        for (const auto& [task] : record.tasksToActivate) {
            // A task whose item is not in the scene is still listed, with an empty handler. This
            // matters because StartConversation and RestoreCompletedConversations take an empty
            // taskItems to mean a conversation without tasks.
            conversation.taskItems.push_back({FindCurrentTaskItem(task.itemInformation, handlers), task});
        }
    }
}

void NewConversationManager::OnStart() {
    // A newcomer who left during the opening, or during the tutorial that follows it, still gets that tutorial.
    const bool hasBegun = !conversations.empty() && conversations.front().conversationCompleted;
    // If the opening is not done yet, the tutorial waits, and CloseConversation begins it when the
    // opening is closed.
    if (hasBegun && IsTaskTutorialDue()) UIFirstTimeManager::BeginTutorial(UIFirstTimeManager::kTaskButton);
    StartUnlessDone(0);
    OfferAtStart();
}

void NewConversationManager::OfferAtStart() {
    if (UIAssistant::main) StartSequence(house_offers::OfferPages());
    if (!house_ports::isOutOfLives()) return;
    StartSequence(After(kLivesTutorialDelaySeconds, [] {
        // Asked when the delay is over and not when it is set, so a tutorial that was shown in the
        // meantime is not begun again.
        if (!UIFirstTimeManager::NeedToShowFTUE(kLivesTutorial)) return;
        Log::Info("LivesTutorial");
        UIFirstTimeManager::BeginTutorial(kLivesTutorial);
    }));
}

void NewConversationManager::StartConversation(ConversationInfo& conversation) {
    // The count kept by ConversationSafeTrigger begins anew with every conversation, whatever
    // started it.
    story_keys::NoTasks.Set(0);
    Log::Info("<b>Starting conversation {}</b>", conversation.conversationName);
    const std::vector<DialogueElement>& lines = conversation.conversationReference.dialogues;
    SetUpCharacters(lines);
    conversation.StoreAsDone();
    currentDialogue = 0;
    // The entry has to outlive the conversation, since NextDialogue reads the later lines through
    // this pointer.
    currentConversation = &conversation;
    conversationLength = lines.size();
    SetUIDialogueOpen(true);
    if (lines.empty()) {
        // Nothing would ever close it, so the house is given back at once.
        SetUIDialogueOpen(false);
        return Log::Info("No conversation-----------------------------------------");
    }

    // A single line is also the last one, so it gets the close button at once.
    ShowButtons(conversationLength == 1);
    ShowDialogueCanvas();
    // A conversation without tasks sets the key for the next load and has a generic task created.
    // The second part of the tutorial sets the key too, but gets no generic task.
    if (conversation.taskItems.empty()) {
        story_keys::StartNextConversationOnNextLoad.Set(1);
        if (conversation.conversationName != kTutorialPart2) taskManager->CreateGenericTask();
    }
    SetDialogue(0, conversation.conversationReference);
}

void NewConversationManager::NextDialogue() {
    if (!currentConversation) return;
    if (currentDialogue + 1 < conversationLength) {
        ++currentDialogue;
        // SetDialogue only switches a portrait on, so the previous speaker has to be hidden first.
        TurnOffAllCharacters();
        ShowButtons(currentDialogue + 1 == conversationLength);
        SetDialogue(currentDialogue, currentConversation->conversationReference);
    } else {
        ShowButtons(true);
    }
}

void NewConversationManager::CloseConversation() {
    // The canvas has to go as well as the flag, because the chain's player looks at this canvas to
    // decide whether it may give the house back.
    HideDialogueCanvas();
    currentDialogue = 0;
    SetUIDialogueOpen(false);
    if (!IsTaskTutorialDue()) return;
    Log::Info("PASE2");
    UIFirstTimeManager::BeginTutorial(UIFirstTimeManager::kTaskButton);
}

void NewConversationManager::SetUIDialogueOpen(bool status) {
    // The chain's conversation may still be talking beneath this one; the house is given back when that one closes.
    const ConversationUIManager* chain = Locator::Get<ConversationUIManager>();
    if (!status && chain && stage::IsShowing(chain->dialogueCanvas)) return;
    // Taking the house is never held back; only giving it back depends on the other screen. The
    // flag changes even when there is no header to tell.
    UIManager::dialogueOpen = status;
    if (!uiManager) return;
    status ? uiManager->DeactivatePlayButton() : uiManager->ActivatePlayButton();
}

void NewConversationManager::ShowButtons(bool isLastLine) {
    nextButton->SetActive(!isLastLine);
    closeButton->SetActive(isLastLine);
}

void NewConversationManager::SetUpCharacters(std::span<const DialogueElement> lines) {
    // AddCharacter only answers whether a speaker is new; it adds nothing to the list. Two
    // speakers who take turns over six lines get two portraits, both under the left place until
    // SetDialogue moves them.
    stage::SetUpCharacters(instantiatedCharacters, stage::DistinctCharacters(lines, AddCharacter),
                           charactersAssets.get(), *leftCharacterPosition);
}

void NewConversationManager::ClearCharacters() {
    stage::ClearCharacters(instantiatedCharacters);
}

void NewConversationManager::SetDialogue(size_t index, const Conversation& conversation) {
    // An index past the last line throws std::out_of_range.
    const DialogueElement& line = conversation.dialogues.at(index);
    stage::SetLabel(*conversationText, line.key, true);
    // A speaker who is not among the portraits gets none here, but the text, the header and the
    // name are still set for the line.
    const int speaker = GetCharacterIndex(line.character);
    Object* portrait = stage::Portrait(instantiatedCharacters, speaker);
    if (auto* poses = portrait ? portrait->Get<CharacterPoseUI>() : nullptr)
        poses->SetCharacterPose(EnumName(line.characterPose));

    const bool isRight = line.characterPosition == CharacterPosition::Right;
    stage::SetCharacterPosition(portrait, isRight ? *rightCharacterPosition : *leftCharacterPosition, isRight ? -1 : 1);
    ChangeElementRectPosition(characterNameBackground->transform(),
                              isRight ? rightMinHeaderPosition : leftMinHeaderPosition,
                              isRight ? rightMaxHeaderPosition : leftMaxHeaderPosition);
    stage::PointTriangle(*characterNameBackground, isRight ? *RightTrianglePosition : *LeftTrianglePosition, isRight);
    // Shown only once it has its pose and place, so it is not seen on the side where it last
    // stood.
    if (portrait) portrait->SetActive(true);
    stage::SetLabel(*characterName, EnumName(line.character), false);
    // The actions run last, so each finds the text, portrait and header of its line already in
    // place.
    for (const Object& action : Alive(line.actions)) action.Require<IConversationAction>().Execute();
}

void NewConversationManager::TurnOffAllCharacters() {
    stage::TurnOffAllCharacters(instantiatedCharacters);
}

int NewConversationManager::GetCharacterIndex(Characters character) const {
    return stage::GetCharacterIndex(instantiatedCharacters, character);
}

Object* NewConversationManager::GetCharacterPrefab(Characters character) const {
    return stage::GetCharacterPrefab(charactersAssets.get(), character);
}

void NewConversationManager::ChangeElementRectPosition(Transform& rect, Vec2 anchorMin, Vec2 anchorMax) {
    stage::ChangeElementRectPosition(rect, anchorMin, anchorMax);
}

void NewConversationManager::ShowDialogueCanvas() {
    dialogueCanvas->SetActive(true);
}

void NewConversationManager::HideDialogueCanvas() {
    dialogueCanvas->SetActive(false);
}

void NewConversationManager::ShowArrowCanvas() {
    if (arrowCanvas) arrowCanvas->SetActive(true);
}

void NewConversationManager::HideArrowCanvas() {
    if (arrowCanvas) arrowCanvas->SetActive(false);
}

void NewConversationManager::SetArrowPosition(Vec2 anchorMin, Vec2 anchorMax, Vec3 rotation) {
    stage::SetArrowPosition(*arrow, anchorMin, anchorMax, rotation);
}

Handle<ItemHandler> NewConversationManager::FindCurrentTaskItem(const Item& taskInformation,
                                                                std::span<const Handle<ItemHandler>> tasks) {
    for (const Handle<ItemHandler>& handler : tasks) {
        // Items are matched by id, and the first handler that has it is taken. Empty handles are
        // passed over.
        if (handler && handler->itemInformation.id == taskInformation.id) return handler;
    }
    return nullptr;
}

bool NewConversationManager::AddCharacter(std::span<const Characters> characters, Characters character) {
    return stage::IsNewCharacter(characters, character);
}

void NewConversationManager::StartNextConversation() {
    std::vector<ConversationInfo>& list = Conversations();
    // The list has the order of the database records, so that order decides which conversation
    // comes next. When no candidate is left, nothing starts.
    const auto next = std::ranges::find_if(list, [](const ConversationInfo& conversation) {
        return !conversation.conversationCompleted && conversation.conversationName != kTutorialPart2;
    });
    if (next == list.end()) return;
    Log::Info("<b>Starting Covnersation {}</b>", next->conversationName);
    StartConversation(*next);
}

void NewConversationManager::ConversationSafeTrigger() {
    const int calls = story_keys::NoTasks.Get();
    // From 0, five calls raise the count to 5; the sixth finds 5, sets it back to 0 and starts a
    // conversation. The count is reset even if no conversation is left to start.
    story_keys::NoTasks.Set(calls < kQuietTriggers ? calls + 1 : 0);
    if (calls >= kQuietTriggers) StartNextConversation();
}

void NewConversationManager::TutorialPart2() {
    // Goes by the place in the list, while StartNextConversation leaves this conversation out by
    // its name. The two agree only as long as the record of that name is the second.
    StartUnlessDone(1);
}

void NewConversationManager::StartUnlessDone(size_t index) {
    // An index beyond the list starts nothing, so a database with no records or only one is
    // allowed.
    if (index < conversations.size() && !conversations[index].conversationCompleted)
        StartConversation(conversations[index]);
}

const ConversationInfo* NewConversationManager::GetConversationFromTaskNumber(int tasknumber) const {
    return LastWithTask(conversations,
                        [=](const TaskReferences& task) { return task.individualTask.taskNumber == tasknumber; });
}

bool NewConversationManager::GetConversationFromTask(const Task& task, std::span<const Task> allTasks) const {
    const ConversationInfo* conversation = LastWithTask(conversations, Furnishes(task.itemOfTask));
    // Only tasks found in allTasks can hold the conversation back. If it lists the items of two
    // tasks and one of these is not completed, the answer is false; a listed item that no task in
    // allTasks has does not count.
    return !conversation || std::ranges::none_of(allTasks, [&](const Task& other) {
        return !other.Completed && Utils::Contains(conversation->taskItems, Furnishes(other.itemOfTask));
    });
}

void NewConversationManager::RestoreCompletedConversations(std::span<const Task> tasks) {
    story_keys::ConversationsRestored.Set(1);
    // The last task that is active or completed marks how far the player came, even if earlier
    // ones are neither.
    const auto furthest =
        std::find_if(tasks.rbegin(), tasks.rend(), [](const Task& task) { return task.Active || task.Completed; });
    // With no such task, number 0 is looked up. If no conversation lists the number, reached is
    // null and the loop below runs to the end of the list.
    const ConversationInfo* reached =
        GetConversationFromTaskNumber(furthest == tasks.rend() ? 0 : furthest->taskNumber);

    auto next = conversations.begin();
    while (next != conversations.end()) {
        // The iterator moves on before the test, so after the break it stands at the conversation
        // that follows the one reached.
        ConversationInfo& conversation = *next++;
        conversation.StoreAsDone();
        if (&conversation == reached) break;
        // This comes after the break, so house one counts as finished only when the story has gone
        // past this conversation, not when it has just reached it.
        if (conversation.conversationName == kEndOfHouseOne) Prefs::IsHouseOneFinished.Set(1);
    }

    for (Object& row : taskManager->tasksContainer->children()) {
        // Other children of the container are left alone.
        if (row.Get<TaskUIPrefab>()) row.Destroy();
    }
    // A following conversation that has tasks is left as it is. One without tasks is stored as
    // done without being played, and gets the same key and generic task that StartConversation
    // would have given it.
    if (next != conversations.end() && next->taskItems.empty()) {
        story_keys::StartNextConversationOnNextLoad.Set(1);
        next->StoreAsDone();
        taskManager->CreateGenericTask();
    }
    taskManager->LoadGame();
}

}  // namespace lark
