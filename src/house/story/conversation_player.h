#pragma once

#include "house/story/conversation.h"

namespace lark {

class ConversationUIManager;

/// Steps through the chain's conversations on a `ConversationUIManager`.
class ConversationPlayer : public Component {
public:
    static void Describe(Description<ConversationPlayer>& type);

    /// At the last line it does nothing.
    void NextDialogue();
    /// Hides the conversation and gives the house back. The portraits stay until the next conversation.
    virtual void CloseConversation();

    std::vector<ConversationInfo>& ConversationsInfo() { return conversations; }
    std::vector<ConversationInfo>& Conversations() { return conversations; }
    const std::vector<Conversation>& HouseConversations() const { return houseConversations->conversations; }

    void OnCreate() override;

    Handle<ConversationDatabase> houseConversations;
    Handle<ConversationUIManager> conUIManager;

protected:
    /// Takes the house and shows the first line, in place of whatever was showing. There must be one.
    void Play(ConversationInfo& conversation);
    /// Whether the player is a newcomer who has yet to be shown the task window.
    static bool IsTaskTutorialDue();
    /// Takes the house from the player while a conversation shows, or gives it back.
    virtual void SetUIDialogueOpen(bool status);

    std::vector<ConversationInfo> conversations;
    ConversationInfo* currentConversation = nullptr;

private:
    void SetDialogue(size_t index);

    size_t currentDialogue = 0;
    size_t conversationLength = 0;
};

}  // namespace lark
