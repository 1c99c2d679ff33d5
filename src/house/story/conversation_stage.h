#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "house/story/conversation.h"

namespace lark {

class QuorvLabel;

/// One portrait of the conversation on show.
struct InstantiatedCharacters {
    Characters characterName = Characters::Tilvane;
    int characterIndex = 0;  ///< Its place in the list.
    Handle<Object> characterRECT;
};

/// What both conversation players do to the stage they share: portraits, the name header and the arrow. A speaker who
/// has no portrait has the index -1, with which every call does nothing.
namespace conversation_stage {

/// Whether `character` is not in the list yet.
bool IsNewCharacter(std::span<const Characters> characters, Characters character);
/// The speakers of the lines in the order of first appearance, each taken when `isNew` says it is not in the list yet.
std::vector<Characters> DistinctCharacters(std::span<const DialogueElement> lines,
                                           bool (*isNew)(std::span<const Characters>, Characters));
/// One portrait for each of `characters`, hidden, in place of `portraits`.
void SetUpCharacters(std::vector<InstantiatedCharacters>& portraits, std::span<const Characters> characters,
                     const CharacterAssetsList* cast, Object& parent);
void ClearCharacters(std::vector<InstantiatedCharacters>& portraits);
void TurnOffAllCharacters(std::span<const InstantiatedCharacters> portraits);

int GetCharacterIndex(std::span<const InstantiatedCharacters> portraits, Characters character);
Object* GetCharacterPrefab(const CharacterAssetsList* cast, Characters character);
Object* Portrait(std::span<const InstantiatedCharacters> portraits, int index);
void SetCharacterPose(std::span<const InstantiatedCharacters> portraits, const DialogueElement& line);

/// Puts the portrait under `parent` at its anchor, facing right with `facing` 1 and mirrored with -1.
void SetCharacterPosition(Object* portrait, Object& parent, float facing);
void ChangeElementRectPosition(Transform& rect, Vec2 anchorMin, Vec2 anchorMax);
/// Moves the header's triangle (its first child) to `place` and turns it at the speaker on that side.
void PointTriangle(Object& characterNameBackground, const Object& place, bool isRight);
/// `rotation` holds Euler angles in degrees.
void SetArrowPosition(Object& arrow, Vec2 anchorMin, Vec2 anchorMax, Vec3 rotation);
/// Whether a conversation is on the screen whose canvas this is.
bool IsShowing(const Handle<Object>& dialogueCanvas);
/// Shows the phrase of `key`, or the text itself, at once, even where the game is paused.
void SetLabel(QuorvLabel& label, std::string_view text, bool localized);

}  // namespace conversation_stage
}  // namespace lark
