#pragma once

#include "engine/scene/component.h"

namespace lark {

/// The play button of the level's popup.
class StartLevelButton final : public Component {
public:
    static void Describe(Description<StartLevelButton>& type);

    void OnClick();
};

/// Starts the selected level whenever it is enabled, for a popup that needs no button.
class StartLevelEnable final : public Component {
    void OnEnable() override;
};

}  // namespace lark
