#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/binding.h"
#include "engine/ui/widget.h"

namespace lark {

/// A switch, a check box or a tab.
class Toggle final : public Widget {
public:
    static void Describe(Description<Toggle>& type);

    /// Raises `onValueChanged` when it is a change. Write `isOn` to change it silently.
    void SetIsOn(bool on);

    void OnClick(const PointerEvent& event) override;
    void OnEnable() override { posedAt_.reset(); }
    void OnLateFrame() override;

    bool isOn = false;
    /// Turning it on turns its exclusive siblings off, and a tap never turns it off.
    bool exclusive = false;
    /// Its start is the look when off and its end the look when on.
    Clip look;
    SceneEvent<bool> onValueChanged;
    /// After `onValueChanged`, when it turns on: what a tab does when it is chosen.
    SceneEvent<> onTurnedOn;
    /// A tab's panel, if it has one: the tab is on while its panel is, whoever turned to it.
    Handle<Object> follows;

private:
    /// Takes its panel's state, silently.
    void Follow();

    std::optional<float> posedAt_;
};

}  // namespace lark
