#include "house/story/conversation_old.h"

#include <algorithm>

#include "engine/scene/names.h"
#include "platform/log.h"

namespace lark {

Conversation ConversationOLD::ToConversation() const {
    Conversation conversation;
    conversation.conversationName = conversationName;
    for (const DialogueElementOLD& old : dialogues) {
        const auto speaker = std::ranges::find(characters, old.characterindex, &CharacterData::characterndex);
        DialogueElement& line = conversation.dialogues.emplace_back();
        line.character = speaker == characters.end() ? old.characterName : speaker->characterName;
        line.characterPose = old.characterPose;
        line.characterPosition = old.characterPosition;
        // A phrase table gives back a key that it lacks, so a line's own text still shows as it was.
        line.key = old.localized ? old.Key : old.dialogue;
        if (old.secondCharacterIndex >= 0) {
            Log::Warning("{}: the line \"{}\" loses its second member, {} ({})", conversationName, line.key,
                         old.secondCharacterIndex, EnumName(old.secondCharacterPose));
        }
    }
    return conversation;
}

}  // namespace lark
