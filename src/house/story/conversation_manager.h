#pragma once

#include "house/story/conversation_player.h"

namespace lark {

/// Tells the story along the task chain. A conversation takes a step of the chain as a task does: a message starts
/// it, and closing it publishes the next. Nothing of it is stored: it plays again whenever the chain reaches its step.
class ConversationManager final : public ConversationPlayer {
public:
    static void Describe(Description<ConversationManager>& type);

    void GetNextConversation(const Eventful::UserProgression& userProgression);
    void StartConversation(ConversationInfo& conversation);
    void CloseConversation() override;
    /// Opens the tasks of the next step now, and keeps its conversation for the next visit.
    void TutorialCloseConversation();
    void HideConversationCanvas();

    void OnCreate() override;

    /// While it is set, no message starts anything.
    bool skipDialogue = false;

private:
    int initCounter = 0;
};

}  // namespace lark
