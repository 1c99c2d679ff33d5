#pragma once

#include "house/dialogue/dialogue_figure.h"

namespace lark::dialogue {

/// One drawing of a character, named as its object is.
class CharacterPose final : public Component {
public:
    static void Describe(Description<CharacterPose>& type);

    /// Where the bubble's arrow ends.
    Handle<Object> bubbleConnector;
};

/// A member of the cast in a level. Its template faces right.
class Character final : public DialogueFigure {
public:
    /// An unknown name shows none.
    void SetPose(std::string_view name);

    std::vector<Handle<CharacterPose>> poses;
    Handle<CharacterPose> currentPose;

private:
    void OnPlace() override;
};

}  // namespace lark::dialogue
