#pragma once

#include <span>

#include "house/story/conversation_stage.h"
#include "profile/task.h"

namespace lark {

class QuorvLabel;
class TaskManager;
class UIManager;

/// Plays the conversations that stand outside the task chain: the first when the house is first seen, the others
/// when the scene asks. Each counts as done from the moment it starts. It has a screen of its own, beside that of
/// the chain's player.
class NewConversationManager final : public Component {
public:
    static void Describe(Description<NewConversationManager>& type);

    void StartConversation(ConversationInfo& conversation);
    /// The first that is not done, but never "Tutorial - Part 2".
    void StartNextConversation();
    /// Every sixth call starts the next conversation.
    void ConversationSafeTrigger();
    /// Starts the second conversation, unless it is done.
    void TutorialPart2();
    /// The next line; at the last one only the buttons change.
    void NextDialogue();
    /// Hides the conversation and gives the house back. The portraits stay until the next conversation.
    void CloseConversation();

    /// The last that lists the task, or null.
    const ConversationInfo* GetConversationFromTaskNumber(int tasknumber) const;
    /// Whether all the tasks of the conversation that lists `task` are completed; also true when none lists it.
    bool GetConversationFromTask(const Task& task, std::span<const Task> allTasks) const;
    /// Brings the story up to where a profile's legacy task list stands.
    void RestoreCompletedConversations(std::span<const Task> tasks);
    static Handle<ItemHandler> FindCurrentTaskItem(const Item& taskInformation,
                                                   std::span<const Handle<ItemHandler>> tasks);

    // The screen.
    void SetUpCharacters(std::span<const DialogueElement> lines);
    void ClearCharacters();
    void SetDialogue(size_t index, const Conversation& conversation);
    void TurnOffAllCharacters();
    int GetCharacterIndex(Characters character) const;
    Object* GetCharacterPrefab(Characters character) const;
    /// Whether the member is not in the list yet.
    static bool AddCharacter(std::span<const Characters> characters, Characters character);
    static void ChangeElementRectPosition(Transform& rect, Vec2 anchorMin, Vec2 anchorMax);
    void ShowDialogueCanvas();
    void HideDialogueCanvas();
    void ShowArrowCanvas();
    void HideArrowCanvas();
    void SetArrowPosition(Vec2 anchorMin, Vec2 anchorMax, Vec3 rotation);

    const std::vector<Conversation>& HouseConversations() const { return houseConversations->conversations; }
    std::vector<ConversationInfo>& Conversations() { return conversations; }
    std::vector<ConversationInfo>& ConversationsInfo() { return conversations; }

    void OnCreate() override;
    void OnStart() override;

    Handle<ConversationDatabase> houseConversations;
    Handle<CharacterAssetsList> charactersAssets;
    Handle<TaskManager> taskManager;
    /// The house header; the one of the scene when it is not given.
    Handle<UIManager> uiManager;

    Handle<Object> dialogueCanvas;
    Handle<Object> nextButton;
    Handle<Object> closeButton;
    Handle<Object> arrowCanvas;
    Handle<Object> arrow;
    Handle<QuorvLabel> conversationText;
    Handle<QuorvLabel> characterName;
    Handle<Object> leftCharacterPosition;
    Handle<Object> rightCharacterPosition;
    /// Its first child is the triangle that points at the speaker.
    Handle<Object> characterNameBackground;
    Handle<Object> LeftTrianglePosition;
    Handle<Object> RightTrianglePosition;
    Vec2 leftMinHeaderPosition{0.02f, 0.7509179f};
    Vec2 leftMaxHeaderPosition{0.25f, 1.13528f};
    Vec2 rightMinHeaderPosition{0.75f, 0.7509179f};
    Vec2 rightMaxHeaderPosition{0.98f, 1.13528f};

    std::vector<InstantiatedCharacters> instantiatedCharacters;

private:
    void StartUnlessDone(size_t index);
    /// Rate us, signing in or the pack, and the lives tutorial.
    void OfferAtStart();
    void SetUIDialogueOpen(bool status);
    /// Next shown and close hidden, or the other way round at the last line.
    void ShowButtons(bool isLastLine);

    std::vector<ConversationInfo> conversations;
    ConversationInfo* currentConversation = nullptr;
    size_t currentDialogue = 0;
    size_t conversationLength = 0;
};

}  // namespace lark
