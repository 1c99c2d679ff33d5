/*
 * Registers the dialogue components for scene files; the using directive stays inside the
 * function, so namespace lark does not gain the dialogue names.
 */
#include "engine/scene/description.h"
#include "game/types/types.h"
#include "house/dialogue/character.h"
#include "house/dialogue/dialogue.h"
#include "house/dialogue/dialogue_helper.h"
#include "house/dialogue/speech_bubble.h"

namespace lark {

void RegisterDialogueTypes() {
    using namespace dialogue;
    RegisterTypes<Dialogue, Character, CharacterPose, SpeechBubble, DialogueHelper>();
}

}  // namespace lark
