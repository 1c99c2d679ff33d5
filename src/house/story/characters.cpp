/*
 * Describes the portraits and their poses to the scene, and switches a portrait to a single pose
 * by activating one object and deactivating the others.
 */
#include "house/story/characters.h"

#include <algorithm>

#include "engine/scene/description.h"

namespace lark {

void CharacterAssets::Describe(Description<CharacterAssets>& type) {
    type.Field("characterName", &CharacterAssets::characterName)
        .Field("characterPrefab", &CharacterAssets::characterPrefab);
}

void CharacterAssetsList::Describe(Description<CharacterAssetsList>& type) {
    type.Field("charactersList", &CharacterAssetsList::charactersList);
}

void CharacterPoseUI::Describe(Description<CharacterPoseUI>& type) {
    type.Field("characterPoses", &CharacterPoseUI::characterPoses);
}

void CharacterPoseUI::SetCharacterPose(std::string_view poseName) {
    const auto isNamed = [poseName](Handle<Object> pose) { return pose->name == poseName; };
    const auto named = std::ranges::find_if(characterPoses, isNamed);
    // An unknown name falls back to the first pose. A portrait needs at least one, as at(0) throws
    // on an empty list.
    const Handle<Object> chosen = named != characterPoses.end() ? *named : characterPoses.at(0);
    // Compares the objects and not their names, so if two poses share a name, only the first is
    // shown.
    for (Handle<Object> pose : characterPoses) pose->SetActive(pose == chosen);
}

}  // namespace lark
