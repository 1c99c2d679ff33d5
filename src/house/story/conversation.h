#pragma once

#include <string>
#include <vector>

#include "core/localization_assistant.h"
#include "house/story/characters.h"
#include "house/tasks/individual_task.h"
#include "house/tasks/task_references.h"

namespace lark {

/// One line of a conversation.
struct DialogueElement {
    static void Describe(Description<DialogueElement>& type);

    Characters character = Characters::Tilvane;
    CharacterPoses characterPose = CharacterPoses::Neutral;
    CharacterPosition characterPosition = CharacterPosition::Left;
    std::string key;
    /// Each has an `IConversationAction`, which is executed as the line shows.
    std::vector<Handle<Object>> actions;
};

struct ConversationTasks {
    static void Describe(Description<ConversationTasks>& type);

    IndividualTask tasksToActivate;
};

struct Conversation final : IUPSortable {
    static void Describe(Description<Conversation>& type);

    uint64_t GetID() const override { return userProgression.ID; }
    uint8_t GetCalls() const override { return userProgression.Calls; }
    void SetUserProgID(uint64_t id) override { userProgression.ID = id; }
    const IUPSortable& GetSelf() const override { return *this; }

    /// Also the key of its stored flag, so it is unique over both houses and never changes.
    std::string conversationName;
    std::vector<DialogueElement> dialogues;
    std::vector<ConversationTasks> tasksToActivate;
    /// The step of the task chain that starts it, when a `ConversationManager` plays it.
    Eventful::UserProgression userProgression;
};

/// Conversations in the order of the story.
class ConversationDatabase final : public Component, public ILocalized {
public:
    static void Describe(Description<ConversationDatabase>& type);

    std::vector<std::string> RequriedLocalizationKeys() const override;

    std::vector<Conversation> conversations;
};

/// A conversation as a running scene knows it.
struct ConversationInfo {
    void SetConversationCompleted() { conversationCompleted = true; }
    bool IsStoredAsDone() const;
    /// Marks it in memory too. It does not flush.
    void StoreAsDone();

    std::string conversationName;
    bool conversationCompleted = false;
    Conversation conversationReference;
    std::vector<TaskReferences> taskItems;
    /// A copy of the record's, which the player that follows the task chain counts against.
    Eventful::UserProgression userProgression;
};

}  // namespace lark
