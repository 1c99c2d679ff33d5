#include "house/story/conversation_character_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/plugin_extension.h"
#include "engine/scene/description.h"
#include "platform/log.h"

namespace lark {

void ConversationCharacterManager::SetUpCharacters(std::span<const DialogueElement> lines, Object& parent) {
    ClearCharacters();
    for (const DialogueElement& line : lines) {
        if (!CanAddCharacter(line.character)) continue;
        InstantiatedCharacters& entry =
            instantiatedCharacters.emplace_back(line.character, static_cast<int>(instantiatedCharacters.size()));
        if (const Object* prefab = GetCharacterPrefab(line.character)) {
            entry.characterRECT = prefab->Instantiate(&parent);
            entry.characterRECT->SetActive(false);
        } else {
            Log::Error("<b>Character not found!</b>");
        }
    }
}

void ConversationCharacterManager::ClearCharacters() {
    for (const auto& [character, index, portrait] : std::exchange(instantiatedCharacters, {})) {
        if (!portrait) continue;
        Log::Info("Destroying character {}", EnumName(character));
        portrait->Destroy();
    }
}

int ConversationCharacterManager::GetCharacterIndex(Characters character) const {
    const auto found = std::ranges::find(instantiatedCharacters, character, &InstantiatedCharacters::characterName);
    if (found == instantiatedCharacters.end() || !found->characterRECT) return -1;
    return found->characterIndex;
}

Object* ConversationCharacterManager::GetCharacterPrefab(Characters character) const {
    if (!charactersAssets) return nullptr;
    const std::vector<CharacterAssets>& cast = charactersAssets->charactersList;
    const auto found = std::ranges::find(cast, character, &CharacterAssets::characterName);
    return found == cast.end() ? nullptr : found->characterPrefab.get();
}

void ConversationCharacterManager::SetCharacterPose(const DialogueElement& dialogue) {
    const Object* portrait = Portrait(GetCharacterIndex(dialogue.character));
    if (!portrait) return Log::Info("No character found");
    if (auto* poses = portrait->Get<CharacterPoseUI>()) poses->SetCharacterPose(EnumName(dialogue.characterPose));
}

void ConversationCharacterManager::SetCharacterPosition(int index, Object& parent, float facing) {
    Object* portrait = Portrait(index);
    if (!portrait) return;
    if (portrait->parent() != &parent) portrait->SetParent(&parent, Object::Keep::Local);
    Transform& place = portrait->transform();
    place.position = {0, 0};
    PluginExtension::SetLocalScaleX(place, std::copysign(place.scale.x, facing));
}

void ConversationCharacterManager::FlipCharacter(int characterIndex) {
    if (Object* portrait = Portrait(characterIndex))
        PluginExtension::SetLocalScaleX(portrait->transform(), -portrait->transform().scale.x);
}

std::string_view ConversationCharacterManager::GetCharacterName(int characterIndex) const {
    if (characterIndex < 0 || characterIndex >= static_cast<int>(instantiatedCharacters.size())) return {};
    return EnumName(instantiatedCharacters[characterIndex].characterName);
}

void ConversationCharacterManager::ActivateCharacter(int index) {
    Object* portrait = Portrait(index);
    if (!portrait) return;
    portrait->SetActive(true);
}

void ConversationCharacterManager::TurnOffAllCharacters() {
    for (const InstantiatedCharacters& entry : instantiatedCharacters) {
        if (entry.characterRECT) entry.characterRECT->SetActive(false);
    }
}

bool ConversationCharacterManager::CanAddCharacter(Characters character) const {
    return std::ranges::count(instantiatedCharacters, character, &InstantiatedCharacters::characterName) == 0;
}

Object* ConversationCharacterManager::Portrait(int index) const {
    return index < 0 ? nullptr : instantiatedCharacters.at(static_cast<size_t>(index)).characterRECT.get();
}

}  // namespace lark
