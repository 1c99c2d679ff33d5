#pragma once

#include "house/story/conversation.h"

namespace lark {

class ConversationUIManager;

/// Tells the story along the task chain, on a `ConversationUIManager`. A conversation takes a step of the chain as a
/// task does: a message starts it, and closing it publishes the next. Nothing of it is stored: it plays again
/// whenever the chain reaches its step.
class ConversationManager final : public Component {
public:
    static void Describe(Description<ConversationManager>& type);

    void GetNextConversation(const Eventful::UserProgression& userProgression);
    void StartConversation(ConversationInfo& conversation);
    void SetDialogue(size_t index, const Conversation& conversation);
    /// At the last line only the buttons change.
    void NextDialogue();
    /// Hides the conversation, destroys its portraits and gives the house back.
    void CloseConversation();
    /// Opens the tasks of the next step now, and keeps its conversation for the next visit.
    void TutorialCloseConversation();
    void HideConversationCanvas();

    std::vector<ConversationInfo>& ConversationsInfo() { return conversations; }

    void OnCreate() override;

    Handle<ConversationDatabase> houseConversations;
    Handle<ConversationUIManager> conUIManager;
    /// While it is set, no message starts anything.
    bool SkipDialogue() const { return skipDialogue; }
    void SkipDialogue(bool value) { skipDialogue = value; }

    bool skipDialogue = false;

private:
    std::vector<ConversationInfo> conversations;
    ConversationInfo* currentConversation = nullptr;
    size_t currentDialogue = 0;
    int initCounter = 0;
};

}  // namespace lark
