#pragma once

#include "engine/scene/component.h"

namespace lark {

/// Makes a control pop in when it is activated, and lets it shrink away.
class HudElement : public Component {
public:
    static void Describe(Description<HudElement>& type);

    /// For any object or none; one without a `HudElement` changes at once.
    static void SetShown(Handle<Object> object, bool shown);
    /// Shows or hides it in this frame, with no growing or shrinking.
    static void SetShownAtOnce(Handle<Object> object, bool shown);

    void OnEnable() override;
    void OnFrame() override;

    /// What grows and shrinks; the object itself when not given. A `CanvasGroup` on the object fades meanwhile.
    Handle<Object> body;

private:
    void Pose();

    float presence_ = 0;
    bool shown_ = false;
};

}  // namespace lark
