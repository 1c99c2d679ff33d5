/*
 * Owns the portraits of one conversation and hands the work on them to the stateless functions of
 * `conversation_stage`. `SetUpCharacters` fills the list, and the calls that take an index refer
 * to places in it. An index from `GetCharacterIndex` therefore holds only until the next set-up or
 * clearing.
 */
#include "house/story/conversation_character_manager.h"

#include <algorithm>

#include "core/plugin_extension.h"
#include "engine/scene/names.h"
#include "platform/log.h"

namespace lark {

namespace stage = conversation_stage;

void ConversationCharacterManager::SetUpCharacters(std::span<const DialogueElement> lines, Object& parent) {
    // The first appearance decides the index: if the lines go first speaker, second speaker, first
    // speaker, there are two entries, 0 and 1.
    stage::SetUpCharacters(instantiatedCharacters, stage::DistinctCharacters(lines, CanAddCharacter),
                           charactersAssets.get(), parent);
}

void ConversationCharacterManager::ClearCharacters() {
    // Logged before the call below, which empties the list. Speakers without a portrait are named
    // too.
    for (const InstantiatedCharacters& entry : instantiatedCharacters) {
        Log::Info("Destroying character {0}", EnumName(entry.characterName));
    }
    stage::ClearCharacters(instantiatedCharacters);
}

int ConversationCharacterManager::GetCharacterIndex(Characters character) const {
    return stage::GetCharacterIndex(instantiatedCharacters, character);
}

Object* ConversationCharacterManager::GetCharacterPrefab(Characters character) const {
    return stage::GetCharacterPrefab(charactersAssets.get(), character);
}

void ConversationCharacterManager::SetCharacterPose(const DialogueElement& dialogue) {
    stage::SetCharacterPose(instantiatedCharacters, dialogue);
}

void ConversationCharacterManager::SetCharacterPosition(int index, Object& parent, float facing) {
    stage::SetCharacterPosition(Portrait(index), parent, facing);
}

void ConversationCharacterManager::FlipCharacter(int characterIndex) {
    // Negates whatever scale is there, so two calls cancel out: 0.8 becomes -0.8, then 0.8 again.
    // `SetCharacterPosition` sets a fixed side instead.
    if (Object* portrait = Portrait(characterIndex))
        PluginExtension::SetLocalScaleX(portrait->transform(), -portrait->transform().scale.x);
}

std::string_view ConversationCharacterManager::GetCharacterName(int characterIndex) const {
    if (characterIndex < 0 || characterIndex >= static_cast<int>(instantiatedCharacters.size())) return {};
    return EnumName(instantiatedCharacters[characterIndex].characterName);
}

void ConversationCharacterManager::ActivateCharacter(int index) {
    if (Object* portrait = Portrait(index)) portrait->SetActive(true);
}

void ConversationCharacterManager::TurnOffAllCharacters() {
    stage::TurnOffAllCharacters(instantiatedCharacters);
}

bool ConversationCharacterManager::CanAddCharacter(std::span<const Characters> characters, Characters character) {
    return stage::IsNewCharacter(characters, character);
}

// Gives null for a negative index; any other must come from the present list.
Object* ConversationCharacterManager::Portrait(int index) const {
    return stage::Portrait(instantiatedCharacters, index);
}

}  // namespace lark
