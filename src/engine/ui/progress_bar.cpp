/*
 * Moves the right anchor of `fill` towards `value` as a share of `maxValue`, once in each late
 * frame.
 */
#include "engine/ui/progress_bar.h"

#include "engine/scene/description.h"

namespace lark {

void ProgressBar::Describe(Description<ProgressBar>& type) {
    type.Field("value", &ProgressBar::value)
        .Field("maxValue", &ProgressBar::maxValue)
        .Field("fill", &ProgressBar::fill)
        .Field("speed", &ProgressBar::speed);
}

void ProgressBar::OnLateFrame() {
    const float goal = InverseLerp(0, maxValue, value);
    if (!fill || shown_ == goal) return;
    // Without a shown value the bar starts at the goal. At speed 2, going from 0 to 1 takes half a
    // second.
    shown_ = MoveTowards(shown_.value_or(goal), goal, speed * Time::MotionDelta(Timebase::Real));
    fill->transform().anchorMax.x = *shown_;
    fill->SetActive(*shown_ > 0);
}

}  // namespace lark
