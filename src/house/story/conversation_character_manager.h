#pragma once

#include <span>

#include "house/story/conversation_stage.h"

namespace lark {

/// The portraits of the conversation on show, one for each speaker. A speaker who has none has the index -1, with
/// which every call does nothing.
class ConversationCharacterManager {
public:
    void Config(Handle<CharacterAssetsList> characterAL) { charactersAssets = characterAL; }

    /// In the order of first appearance, hidden, and in place of any others.
    void SetUpCharacters(std::span<const DialogueElement> lines, Object& parent);
    /// Whether the member is not in the list yet.
    static bool CanAddCharacter(std::span<const Characters> characters, Characters character);
    void ClearCharacters();

    int GetCharacterIndex(Characters character) const;
    Object* GetCharacterPrefab(Characters character) const;

    void SetCharacterPose(const DialogueElement& dialogue);
    /// `facing` is 1 to look right and -1 to look left.
    void SetCharacterPosition(int index, Object& parent, float facing);
    /// Turns the portrait to look the other way.
    void FlipCharacter(int characterIndex);
    /// The speaker of that portrait, as the cast names them; empty for -1.
    std::string_view GetCharacterName(int characterIndex) const;
    void ActivateCharacter(int index);
    void TurnOffAllCharacters();

private:
    Object* Portrait(int index) const;

    Handle<CharacterAssetsList> charactersAssets;
    std::vector<InstantiatedCharacters> instantiatedCharacters;
};

}  // namespace lark
