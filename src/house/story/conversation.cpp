/*
 * Describes conversations to the scene, collects the text keys of their lines, and records in the
 * platform store which conversations are done. The record is the number 1 under the conversation's
 * name.
 */
#include "house/story/conversation.h"

#include "engine/scene/description.h"
#include "platform/store.h"

namespace lark {

void DialogueElement::Describe(Description<DialogueElement>& type) {
    type.Field("character", &DialogueElement::character)
        .Field("characterPose", &DialogueElement::characterPose)
        .Field("characterPosition", &DialogueElement::characterPosition)
        .Field("key", &DialogueElement::key)
        .Field("actions", &DialogueElement::actions);
}

void ConversationTasks::Describe(Description<ConversationTasks>& type) {
    type.Field("tasksToActivate", &ConversationTasks::tasksToActivate);
}

void Conversation::Describe(Description<Conversation>& type) {
    type.Field("conversationName", &Conversation::conversationName)
        .Field("dialogues", &Conversation::dialogues)
        .Field("tasksToActivate", &Conversation::tasksToActivate)
        .Field("userProgression", &Conversation::userProgression);
}

void ConversationDatabase::Describe(Description<ConversationDatabase>& type) {
    type.Field("conversations", &ConversationDatabase::conversations);
}

std::vector<std::string> ConversationDatabase::RequriedLocalizationKeys() const {
    std::vector<std::string> keys;
    for (const Conversation& conversation : conversations) {
        for (const DialogueElement& line : conversation.dialogues) {
            // Keys follow the order of the conversations and their lines. Repeats are kept, so a
            // key used by two lines is listed twice.
            keys.push_back(line.key);
        }
    }
    return keys;
}

bool ConversationInfo::IsStoredAsDone() const {
    // The name alone is the key: renaming a conversation loses its record, and two conversations
    // of the same name share one. A stored value other than 1 does not count as done.
    return platform::Store::Get().GetInt(conversationName) == 1;
}

void ConversationInfo::StoreAsDone() {
    SetConversationCompleted();
    platform::Store::Get().SetInt(conversationName, 1);
}

}  // namespace lark
