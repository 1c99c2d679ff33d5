#pragma once

#include "engine/scene/component.h"

namespace lark {

/// A speech bubble that stays while the finger is down and for a moment after, or until the next press. It pops up
/// as it is shown, and hides itself.
class SpeechTip final : public Component {
public:
    static void Describe(Description<SpeechTip>& type);

    /// Slides sideways to stay on the screen, while the tail stays where it is.
    Handle<Object> body;

private:
    void OnEnable() override;
    void OnDisable() override { object().SetActive(false); }

    void KeepOnScreen();
    Sequence Stay();
};

}  // namespace lark
