#pragma once

#include "engine/scene/component.h"

namespace lark {

/// The play button of the level's popup.
class StartLevelButton final : public Component {
public:
    static void Describe(Description<StartLevelButton>& type);

    void OnClick();
};

}  // namespace lark
