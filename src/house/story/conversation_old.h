#pragma once

#include <string>
#include <vector>

#include "house/story/conversation.h"

namespace lark {

/// A member of the cast as the older conversations listed it.
struct CharacterData {
    Characters characterName = Characters::Tilvane;
    /// How the lines of the conversation refer to this member.
    int characterndex = 0;
    std::string characterPrefab;
};

/// A line of an older conversation. A line that was not localized holds its text itself.
struct DialogueElementOLD {
    Characters characterName = Characters::Tilvane;
    CharacterPoses characterPose = CharacterPoses::Neutral;
    /// The speaker's `characterndex` among the conversation's characters.
    int characterindex = 0;
    CharacterPosition characterPosition = CharacterPosition::Left;
    std::string actions;
    /// A second member on show, which today's conversations cannot have; -1 for none.
    int secondCharacterIndex = -1;
    CharacterPoses secondCharacterPose = CharacterPoses::Neutral;
    std::string dialogue;
    std::string Key;
    bool localized = false;
};

/// A conversation as the game wrote them before each line named its own speaker.
struct ConversationOLD {
    std::string conversationName;
    std::vector<CharacterData> characters;
    std::vector<DialogueElementOLD> dialogues;
};

}  // namespace lark
