#include "house/story/new_conversation_manager.h"

#include <algorithm>

#include "core/utils.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "house/rooms/header/ui_manager.h"
#include "house/rooms/items/item_handler.h"
#include "house/story/story_keys.h"
#include "house/tasks/task_manager.h"
#include "house/tutorial/ui_first_time_manager.h"
#include "platform/log.h"
#include "platform/store.h"
#include "profile/current_user.h"

namespace lark {
namespace {

using UIScripts::FTUE::UIFirstTimeManager;

constexpr std::string_view kTutorialPart2 = "Tutorial - Part 2";
constexpr std::string_view kEndOfHouseOne = "Contest-Result";
constexpr int kQuietTriggers = 5;

Handle<ItemHandler> FindCurrentTaskItem(const Item& taskInformation, const std::vector<Handle<ItemHandler>>& handlers) {
    for (ItemHandler& handler : Alive(handlers)) {
        if (handler.itemInformation.id == taskInformation.id) return handler;
    }
    return nullptr;
}

template <class Test>
const ConversationInfo* LastWithTask(const std::vector<ConversationInfo>& conversations, const Test& test) {
    const auto found = std::find_if(conversations.rbegin(), conversations.rend(), [&](const ConversationInfo& info) {
        return Utils::Contains(info.taskItems, test);
    });
    return found == conversations.rend() ? nullptr : &*found;
}

auto Furnishes(Handle<ItemHandler> item) {
    return [item](const TaskReferences& task) { return item && task.itemHandler == item; };
}

}  // namespace

void NewConversationManager::Describe(Description<NewConversationManager>& type) {
    type.Base<ConversationPlayer>()
        .Field("taskManager", &NewConversationManager::taskManager)
        .Field("uiManager", &NewConversationManager::uiManager)
        .Action("StartNextConversation", &NewConversationManager::StartNextConversation)
        .Action("ConversationSafeTrigger", &NewConversationManager::ConversationSafeTrigger)
        .Action("TutorialPart2", &NewConversationManager::TutorialPart2);
}

void NewConversationManager::OnCreate() {
    ConversationPlayer::OnCreate();
    if (!uiManager) uiManager = Scenes::Find<UIManager>();
    const auto handlers = Scenes::FindAll<ItemHandler>();
    for (ConversationInfo& conversation : conversations) {
        for (const auto& [task] : conversation.conversationReference.tasksToActivate) {
            conversation.taskItems.push_back({FindCurrentTaskItem(task.itemInformation, handlers), task});
        }
    }
}

void NewConversationManager::OnStart() {
    // A newcomer who left during the opening, or during the tutorial that follows it, still gets that tutorial.
    const bool hasBegun = !conversations.empty() && conversations.front().conversationCompleted;
    if (hasBegun && IsTaskTutorialDue()) UIFirstTimeManager::BeginTutorial(UIFirstTimeManager::kTaskButton);
    StartUnlessDone(0);
}

void NewConversationManager::StartConversation(ConversationInfo& conversation) {
    Log::Info("<b>Starting conversation {}</b>", conversation.conversationName);
    story_keys::NoTasks.Set(0);
    conversation.StoreAsDone();
    platform::Store::Get().Flush();
    if (conversation.conversationReference.dialogues.empty()) {
        return Log::Info("No conversation-----------------------------------------");
    }

    if (conversation.taskItems.empty()) {
        story_keys::StartNextConversationOnNextLoad.Set(1);
        if (conversation.conversationName != kTutorialPart2) taskManager->CreateGenericTask();
    }
    for (const TaskReferences& references : conversation.taskItems) taskManager->ActivateTask(references);
    Play(conversation);
}

void NewConversationManager::SetUIDialogueOpen(bool status) {
    UIManager::dialogueOpen = status;
    if (!uiManager) return;
    status ? uiManager->DeactivatePlayButton() : uiManager->ActivatePlayButton();
}

void NewConversationManager::CloseConversation() {
    ConversationPlayer::CloseConversation();
    if (!IsTaskTutorialDue()) return;
    Log::Info("PASE2");
    UIFirstTimeManager::BeginTutorial(UIFirstTimeManager::kTaskButton);
}

bool NewConversationManager::AddCharacter(std::span<const Characters> characters, Characters character) {
    return std::ranges::find(characters, character) == characters.end();
}

void NewConversationManager::StartNextConversation() {
    std::vector<ConversationInfo>& list = Conversations();
    const auto next = std::ranges::find_if(list, [](const ConversationInfo& conversation) {
        return !conversation.conversationCompleted && conversation.conversationName != kTutorialPart2;
    });
    if (next == list.end()) return;
    Log::Info("<b>Starting Covnersation {}</b>", next->conversationName);
    StartConversation(*next);
}

void NewConversationManager::ConversationSafeTrigger() {
    const int calls = story_keys::NoTasks.Get();
    story_keys::NoTasks.Set(calls < kQuietTriggers ? calls + 1 : 0);
    if (calls >= kQuietTriggers) StartNextConversation();
}

void NewConversationManager::TutorialPart2() {
    StartUnlessDone(1);
}

void NewConversationManager::StartUnlessDone(size_t index) {
    if (index < conversations.size() && !conversations[index].conversationCompleted)
        StartConversation(conversations[index]);
}

const ConversationInfo* NewConversationManager::GetConversationFromTaskNumber(int tasknumber) const {
    return LastWithTask(conversations,
                        [=](const TaskReferences& task) { return task.individualTask.taskNumber == tasknumber; });
}

bool NewConversationManager::GetConversationFromTask(const ItemTask& task, std::span<const ItemTask> allTasks) const {
    const ConversationInfo* conversation = LastWithTask(conversations, Furnishes(task.itemOfTask));
    return !conversation || std::ranges::none_of(allTasks, [&](const ItemTask& other) {
        return !other.Completed && Utils::Contains(conversation->taskItems, Furnishes(other.itemOfTask));
    });
}

void NewConversationManager::RestoreCompletedConversations(std::span<const Task> tasks) {
    story_keys::ConversationsRestored.Set(1);
    const auto furthest =
        std::find_if(tasks.rbegin(), tasks.rend(), [](const Task& task) { return task.Active || task.Completed; });
    const ConversationInfo* reached =
        GetConversationFromTaskNumber(furthest == tasks.rend() ? 0 : furthest->taskNumber);

    auto next = conversations.begin();
    while (next != conversations.end()) {
        ConversationInfo& conversation = *next++;
        conversation.StoreAsDone();
        if (&conversation == reached) break;
        if (conversation.conversationName == kEndOfHouseOne) Prefs::IsHouseOneFinished.Set(1);
    }

    Utils::DestroyChilds(*taskManager->tasksContainer);
    if (next != conversations.end() && next->taskItems.empty()) {
        story_keys::StartNextConversationOnNextLoad.Set(1);
        next->StoreAsDone();
        taskManager->CreateGenericTask();
    }
    taskManager->LoadGame();
}

}  // namespace lark
