/*
 * Does the stage work of a conversation on lists and objects that the caller passes in, keeping no
 * state of its own. Set-up turns lines into distinct speakers and those into one entry each,
 * hidden at first. Afterwards `GetCharacterIndex` leads from speaker to index and `Portrait` from
 * index to object, on which pose and position are set. A speaker without a prefab keeps an entry
 * with an empty handle, so that indices and places in the list stay equal.
 */
#include "house/story/conversation_stage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/labels/item_counter.h"
#include "app/labels/quorv_label.h"
#include "core/plugin_extension.h"
#include "engine/scene/names.h"
#include "platform/log.h"

namespace lark::conversation_stage {
namespace {

constexpr float kTriangleDegrees = 66;

}  // namespace

bool IsNewCharacter(std::span<const Characters> characters, Characters character) {
    return std::ranges::find(characters, character) == characters.end();
}

std::vector<Characters> DistinctCharacters(std::span<const DialogueElement> lines,
                                           bool (*isNew)(std::span<const Characters>, Characters)) {
    std::vector<Characters> characters;
    for (const DialogueElement& line : lines) {
        // `isNew` sees the list as built so far, so a speaker is added at the first line and
        // passed over at later ones.
        if (isNew(characters, line.character)) characters.push_back(line.character);
    }
    return characters;
}

void SetUpCharacters(std::vector<InstantiatedCharacters>& portraits, std::span<const Characters> characters,
                     const CharacterAssetsList* cast, Object& parent) {
    // Destroys the old portraits and makes the new indices start at 0 again.
    ClearCharacters(portraits);
    for (const Characters character : characters) {
        // The size is read before the entry is added, so the index equals the entry's place: 0 for
        // the first, 1 for the second. The entry is made even when the prefab lookup below fails,
        // as it does for each speaker if `cast` is null.
        InstantiatedCharacters& entry =
            portraits.emplace_back(character, static_cast<int>(portraits.size()), Handle<Object>{});
        if (const Object* prefab = GetCharacterPrefab(cast, character)) {
            entry.characterRECT = prefab->Instantiate(&parent);
            entry.characterRECT->transform().position = parent.transform().position;
            entry.characterRECT->SetActive(false);
        } else {
            Log::Error("<b>Character not found!</b>");
        }
    }
}

void ClearCharacters(std::vector<InstantiatedCharacters>& portraits) {
    // The exchange empties the caller's list before the first portrait is destroyed, so the list
    // never holds a handle to one that is already gone.
    for (const auto& [character, index, portrait] : std::exchange(portraits, {})) {
        if (portrait) portrait->Destroy();
    }
}

void TurnOffAllCharacters(std::span<const InstantiatedCharacters> portraits) {
    for (const InstantiatedCharacters& entry : portraits) {
        if (entry.characterRECT) entry.characterRECT->SetActive(false);
    }
}

int GetCharacterIndex(std::span<const InstantiatedCharacters> portraits, Characters character) {
    const auto found = std::ranges::find(portraits, character, &InstantiatedCharacters::characterName);
    // An unknown speaker and one without a portrait look the same to callers. If the second of
    // three has no prefab, it gives -1 while the third still gives 2.
    if (found == portraits.end() || !found->characterRECT) return -1;
    return found->characterIndex;
}

// Null for a missing cast, a speaker who is not in it or an entry without a prefab. The first
// match counts if a speaker is listed twice.
Object* GetCharacterPrefab(const CharacterAssetsList* cast, Characters character) {
    if (!cast) return nullptr;
    const auto found = std::ranges::find(cast->charactersList, character, &CharacterAssets::characterName);
    return found == cast->charactersList.end() ? nullptr : found->characterPrefab.get();
}

Object* Portrait(std::span<const InstantiatedCharacters> portraits, int index) {
    // Only negative indices are caught; any other must be below the size of the list.
    return index < 0 ? nullptr : portraits[static_cast<size_t>(index)].characterRECT.get();
}

void SetCharacterPose(std::span<const InstantiatedCharacters> portraits, const DialogueElement& line) {
    // A missing speaker passes through as -1 and then null, and ends at the log line below.
    const Object* portrait = Portrait(portraits, GetCharacterIndex(portraits, line.character));
    if (!portrait) return Log::Info("No character found");
    // The pose is handed over by its enum name. A portrait without a `CharacterPoseUI` keeps the
    // look it has.
    if (auto* poses = portrait->Get<CharacterPoseUI>()) poses->SetCharacterPose(EnumName(line.characterPose));
}

void SetCharacterPosition(Object* portrait, Object& parent, float facing) {
    if (!portrait) return;
    if (portrait->parent() != &parent) portrait->SetParent(&parent, Object::Keep::Local);
    Transform& place = portrait->transform();
    place.position = {0, 0};
    // Takes the size from the scale and only the sign from `facing`: -0.8 with 1 gives 0.8, and a
    // second call leaves it so. Repeating the call never flips the portrait back.
    PluginExtension::SetLocalScaleX(place, std::copysign(place.scale.x, facing));
}

void ChangeElementRectPosition(Transform& rect, Vec2 anchorMin, Vec2 anchorMax) {
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    // Cleared along with the new anchors, so that no offset from the earlier place carries over.
    rect.position = {0, 0};
}

// The triangle must be the first child of the background. It takes over the position of `place`
// and tilts by -66 degrees for the right side, 66 for the left.
void PointTriangle(Object& characterNameBackground, const Object& place, bool isRight) {
    // Both places are children of the header, so this holds at any scale of it.
    Transform& triangle = characterNameBackground.children()[0].transform();
    triangle.position = place.transform().position;
    triangle.rotation = isRight ? -kTriangleDegrees : kTriangleDegrees;
}

void SetArrowPosition(Object& arrow, Vec2 anchorMin, Vec2 anchorMax, Vec3 rotation) {
    Transform& rect = arrow.transform();
    ChangeElementRectPosition(rect, anchorMin, anchorMax);
    // Position and size are both zeroed, which leaves the anchors to decide where the arrow goes.
    rect.size = {0, 0};
    rect.SetEulerAngles(rotation);
}

bool IsShowing(const Handle<Object>& dialogueCanvas) {
    // An empty handle counts as not showing.
    return dialogueCanvas && dialogueCanvas->IsActive();
}

void SetLabel(QuorvLabel& label, std::string_view text, bool localized) {
    // The flag tells which of the two strings was filled; the other keeps its old value.
    label.localized = localized;
    (localized ? label.key : label.text) = text;
    // Comes after the string is in place, so the refresh works with the new one.
    ItemCounter::RefreshAll();
}

}  // namespace lark::conversation_stage
