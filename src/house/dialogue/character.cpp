/*
 * Shows a character in one pose at a time by switching its pose objects on and off.
 */
#include "house/dialogue/character.h"

#include "engine/scene/description.h"
#include "platform/log.h"

namespace lark::dialogue {

void CharacterPose::Describe(Description<CharacterPose>& type) {
    type.Field("bubbleConnector", &CharacterPose::bubbleConnector);
}

void Character::OnPlace() {
    DialogueFigure::OnPlace();
    poses = object().GetAllInChildren<CharacterPose>();
    for (CharacterPose& pose : Alive(poses)) pose.object().SetActive(false);
}

void Character::SetPose(std::string_view name) {
    const auto found = std::ranges::find_if(poses, [&](const auto& pose) { return pose->object().name == name; });
    // An unknown name leaves `currentPose` null, so no pose matches below and all are switched
    // off; of two with the same name, the first wins.
    currentPose = found != poses.end() ? *found : Handle<CharacterPose>();
    for (CharacterPose& pose : Alive(poses)) pose.object().SetActive(&pose == currentPose.get());
}

}  // namespace lark::dialogue
