#pragma once

#include "engine/scene/component.h"

namespace lark {

/// On the button that opens the wheel: keeps it from a player who has not won a level yet, and marks waiting spins.
class SpinTheWheelEnabler final : public Component {
public:
    static void Describe(Description<SpinTheWheelEnabler>& type);

    void RefresStatus();

    void OnCreate() override;

    Handle<Object> availableSpinText;
};

}  // namespace lark
