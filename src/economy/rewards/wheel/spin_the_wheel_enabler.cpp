/*
 * Shows or hides the wheel's button by level and its spin marker by the number of spins.
 */
#include "economy/rewards/wheel/spin_the_wheel_enabler.h"

#include "app/labels/item_counter.h"
#include "engine/scene/description.h"
#include "house/rooms/header/hud_element.h"
#include "profile/current_user.h"

namespace lark {

void SpinTheWheelEnabler::Describe(Description<SpinTheWheelEnabler>& type) {
    type.Field("availableSpinText", &SpinTheWheelEnabler::availableSpinText)
        .Action("RefresStatus", &SpinTheWheelEnabler::RefresStatus);
}

void SpinTheWheelEnabler::OnCreate() {
    // Sets the marker at once, as the subscription below only reports later changes.
    RefresStatus();
    ItemCounter::refresh.Add(*this, &SpinTheWheelEnabler::RefresStatus);
    // Level 1 hides the button. The level is read only here, on creation.
    object().SetActive(CurrentUser::main().currentLevel > 1);
}

void SpinTheWheelEnabler::RefresStatus() {
    HudElement::SetShown(availableSpinText, CurrentUser::main()[ItemID::spin] > 0);
}

}  // namespace lark
