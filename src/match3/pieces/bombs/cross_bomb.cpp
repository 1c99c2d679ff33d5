/*
 * Fires a blast along the directions that are on, and lets a stored switch set those directions
 * for the coloured bomb. Destroying starts the clip, waits until `animating` is off, calls OnFire
 * and then runs the blast. CrissCrossCheck runs at each setup and changes the directions together
 * with the child that is shown, so that the blast matches the look.
 */
#include "match3/pieces/bombs/cross_bomb.h"

#include "engine/scene/description.h"
#include "match3/pieces/bombs/blast.h"
#include "match3/pieces/effects/line_explosion_effect.h"
#include "match3/session/board/slot.h"
#include "platform/store.h"

namespace lark {

void LineBomb::Describe(Description<LineBomb>& type) {
    LineDirections::Describe(type.Base<ISlotContent>());
    type.Field("offset", &LineBomb::offset).Field("animating", &LineBomb::animating);
}

Sequence LineBomb::Destroying() {
    // Taken before the wait, so the blast does not depend on the bomb still having its slot
    // afterwards.
    const int2 center = slot->position;
    Perform("Destroying");
    co_await While([&] { return animating; });
    OnFire();
    co_await Fire({.center = center, .sides = Sides(), .offset = offset});
    co_await ClipEnd("Destroying");
}

void LineBomb::OnCreateDestroyingEffect(IEffect& effect) {
    if (auto* rays = effect.As<LineExplosionEffect>()) rays->SetSides(Sides());
}

void CrossBomb::Describe(Description<CrossBomb>& type) {
    type.Base<LineBomb>();
}

void CrossBomb::OnSetupByContentInfo(Slot& into, SlotContent& info) {
    Colored::OnSetupByContentInfo(into, info);
    CrissCrossCheck();
}

void CrossBomb::OnSetup(Slot& into) {
    Colored::OnSetup(into);
    CrissCrossCheck();
}

void CrossBomb::OnFire() {
    if (Object* crossed = Look(1)) crossed->SetActive(false);
}

Object* CrossBomb::Look(int index) const {
    for (Object& child : object().children()) {
        // Counts down to the child wanted: Look(1) passes the first and returns the second. With
        // too few children the result is null, which the callers check.
        if (index-- == 0) return &child;
    }
    return nullptr;
}

void CrossBomb::CrissCrossCheck() {
    // Only the two values that the menu writes mean anything.
    const int stored = platform::Store::Get().GetInt("CrissCross");
    if (stored != 0 && stored != 1) return;
    const std::string& name = object().name;
    const bool isVertical = name.find("Vertical") != std::string::npos;
    const bool isHorizontal = name.find("Horizontal") != std::string::npos;
    Object* single = Look(0);
    Object* crossed = Look(1);
    if (stored == 1) {
        // A bomb whose name has neither word keeps its look and directions, even with the switch
        // on.
        if (!isVertical && !isHorizontal) return;
        if (single) single->SetActive(false);
        if (crossed) crossed->SetActive(true);
        // Only the four straight sides are switched; the diagonals stay as they were set.
        top = bottom = right = left = true;
        return;
    }
    if (single) single->SetActive(true);
    if (crossed) crossed->SetActive(false);
    if (isVertical) {
        top = bottom = true;
        right = left = false;
    }
    // Comes after the vertical test, so a name with both words ends up as a row.
    if (isHorizontal) {
        right = left = true;
        top = bottom = false;
    }
}

}  // namespace lark
