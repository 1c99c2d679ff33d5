#pragma once

#include "engine/scene/component.h"

namespace lark {

/// Lets the back key click this object's button, as long as the player could press it.
class AndroidBackButton final : public Component {
public:
    void OnFrame() override;
};

/// Answers the back key with the page "Quit PopUp", unless a button took it.
class GameBackButton final : public Component {
public:
    void OnLateFrame() override;
};

}  // namespace lark
