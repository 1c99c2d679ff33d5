#pragma once

#include <span>

#include "house/story/conversation.h"

namespace lark {

/// The portraits of the conversation on show, one for each speaker. A speaker who has none has the index -1, with
/// which every call does nothing.
class ConversationCharacterManager {
public:
    void Config(Handle<CharacterAssetsList> characterAL) { charactersAssets = characterAL; }

    /// In the order of first appearance, hidden, and in place of any others.
    void SetUpCharacters(std::span<const DialogueElement> lines, Object& parent);
    /// One that is on show first shrinks away.
    void ClearCharacters();

    int GetCharacterIndex(Characters character) const;
    Object* GetCharacterPrefab(Characters character) const;

    void SetCharacterPose(const DialogueElement& dialogue);
    /// `facing` is 1 to look right and -1 to look left.
    void SetCharacterPosition(int index, Object& parent, float facing);
    void ActivateCharacter(int index);
    void TurnOffAllCharacters();

private:
    struct InstantiatedCharacters {
        Characters characterName;
        Handle<Object> characterRECT;
    };

    bool CanAddCharacter(Characters character) const;
    Object* Portrait(int index) const;

    Handle<CharacterAssetsList> charactersAssets;
    std::vector<InstantiatedCharacters> instantiatedCharacters;
};

}  // namespace lark
