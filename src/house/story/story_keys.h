#pragma once

#include "profile/prefs.h"

/// What the story stores besides a flag under each conversation's name.
namespace lark::story_keys {

inline constexpr StoredInt NoTasks{"noTasks"};
inline constexpr StoredInt StartNextConversationOnNextLoad{"StartNextConversationOnNextLoad"};
inline constexpr StoredInt ConversationsRestored{"ConversationsRestored"};
inline constexpr StoredInt MetCarpenter{"1-Carpenter"};

}  // namespace lark::story_keys
