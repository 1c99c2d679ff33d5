/*
 * Drives the small display of one goal: its number, its picture and its finished state. The goal
 * pushes text in and marks the counter complete, while the panel reads the goal back to place the
 * counter. `OnCreate` must have found the animator before `Complete` is called.
 */
#include "match3/session/hud/target_counter.h"

#include "app/animators/set_sprite_color.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match3/pieces/visuals/content_animator.h"
#include "match3/session/goals/level_goal.h"

namespace lark {

void TargetCounter::Describe(Description<TargetCounter>& type) {
    type.Field("counter", &TargetCounter::counter).Field("nodeTarget", &TargetCounter::nodeTarget);
}

void TargetCounter::OnCreate() {
    animator = Require<ContentAnimator>();
}

void TargetCounter::ShowValue(std::string_view value) {
    counter->text = value;
}

// Hides the number so that the animation alone stands for the goal. Nothing here clears the flag
// or shows the number again.
void TargetCounter::Complete() {
    complete = true;
    counter->object().SetActive(false);
    animator->Play("Complete");
}

// Must come before a crowded panel places the counter, because the panel picks the row by the
// goal's kind.
void TargetCounter::SetGoal(ILevelGoal& goal) {
    mode = goal;
}

void TargetCounterColor::Describe(Description<TargetCounterColor>& type) {
    type.Base<TargetCounter>()
        .Field("redChip", &TargetCounterColor::redChip)
        .Field("greenChip", &TargetCounterColor::greenChip)
        .Field("blueChip", &TargetCounterColor::blueChip)
        .Field("yelloChip", &TargetCounterColor::yelloChip)
        .Field("purpleChip", &TargetCounterColor::purpleChip)
        .Field("orangeChip", &TargetCounterColor::orangeChip)
        .Field("circleUI", &TargetCounterColor::circleUI)
        .Field("chipImage", &TargetCounterColor::chipImage);
}

// The picture is set during the visit, so it changes only if the visit finds a `SetSpriteColor`.
// Just the neutral picture is tinted.
void TargetCounterColor::SetColor(ItemColor color) {
    _color = color;
    object().ForEachInChildren<SetSpriteColor>([this, color](SetSpriteColor& tint) {
        switch (color) {
            case ItemColor::Red: chipImage->sprite = redChip; break;
            case ItemColor::Green: chipImage->sprite = greenChip; break;
            case ItemColor::Blue: chipImage->sprite = blueChip; break;
            case ItemColor::Yellow: chipImage->sprite = yelloChip; break;
            case ItemColor::Purple: chipImage->sprite = purpleChip; break;
            case ItemColor::Orange: chipImage->sprite = orangeChip; break;
            default: chipImage->sprite = circleUI; tint.SetColor(color);
        }
    });
}

}  // namespace lark
