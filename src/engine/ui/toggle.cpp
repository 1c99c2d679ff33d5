/*
 * Keeps an on/off state, tells listeners of changes and poses a clip to match. Clicks and scene
 * actions meet in SetIsOn, while a followed panel overrides `isOn` silently, both there and on
 * each late frame. The clip chases the state by itself, so silent writes are animated too.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/description.h"

namespace lark {

void Toggle::Describe(Description<Toggle>& type) {
    type.Base<Widget>()
        .Field("isOn", &Toggle::isOn)
        .Field("exclusive", &Toggle::exclusive)
        .Field("look", &Toggle::look)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Field("onTurnedOn", &Toggle::onTurnedOn)
        .Field("follows", &Toggle::follows)
        .Action("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool on) {
    // The panel's state is taken first, so a change is measured against what is really shown: if
    // the panel is already open, turning the toggle on raises nothing.
    Follow();
    if (std::exchange(isOn, on) == on) return;
    if (on && exclusive && object().parent()) {
        for (Object& sibling : Alive(object().parent()->children().Handles())) {
            Toggle* other = sibling.Get<Toggle>();
            // The siblings go off, and raise their events, before this toggle raises its own.
            // Since they are passed false, they do not enter this loop in turn.
            if (other && other != this && other->exclusive) other->SetIsOn(false);
        }
    }
    onValueChanged.Invoke(on);
    if (on) onTurnedOn.Invoke();
}

void Toggle::OnClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(exclusive || !isOn);
}

void Toggle::Follow() {
    if (follows) isOn = follows->IsActiveSelf();
}

void Toggle::OnLateFrame() {
    Follow();
    const float goal = isOn ? look.length() : 0;
    if (!look || posedAt_ == goal) return;
    // After OnEnable there is no pose yet, so the first one starts at the goal and the clip snaps
    // there. Later changes play at real-time speed.
    posedAt_ = MoveTowards(posedAt_.value_or(goal), goal, Time::MotionDelta(Timebase::Real));
    look.Apply(look.FindTargets(object()), *posedAt_);
}

}  // namespace lark
