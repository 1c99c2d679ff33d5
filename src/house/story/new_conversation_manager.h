#pragma once

#include <span>

#include "house/story/conversation_player.h"
#include "profile/task.h"

namespace lark {

class TaskManager;
class UIManager;

/// Plays the conversations that stand outside the task chain: the first when the house is first seen, the others
/// when the scene asks. Each counts as done from the moment it starts.
class NewConversationManager final : public ConversationPlayer {
public:
    struct ItemTask {
        Handle<ItemHandler> itemOfTask;
        bool Completed = false;
    };

    static void Describe(Description<NewConversationManager>& type);

    void StartConversation(ConversationInfo& conversation);
    void CloseConversation() override;
    /// The first that is not done, but never "Tutorial - Part 2".
    void StartNextConversation();
    /// Every sixth call starts the next conversation.
    void ConversationSafeTrigger();
    /// Starts the second conversation, unless it is done.
    void TutorialPart2();

    /// The last that lists the task, or null.
    const ConversationInfo* GetConversationFromTaskNumber(int tasknumber) const;
    /// Whether all the tasks of the conversation that lists `task` are completed; also true when none lists it.
    bool GetConversationFromTask(const ItemTask& task, std::span<const ItemTask> allTasks) const;
    /// Brings the story up to where a profile's legacy task list stands.
    void RestoreCompletedConversations(std::span<const Task> tasks);
    /// Whether the member is not in the list yet.
    static bool AddCharacter(std::span<const Characters> characters, Characters character);

    void OnCreate() override;
    void OnStart() override;

    Handle<TaskManager> taskManager;
    /// The house header; the one of the scene when it is not given.
    Handle<UIManager> uiManager;

protected:
    void SetUIDialogueOpen(bool status) override;

private:
    void StartUnlessDone(size_t index);
};

}  // namespace lark
