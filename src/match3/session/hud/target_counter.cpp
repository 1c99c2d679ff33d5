#include "match3/session/hud/target_counter.h"

#include "app/animators/set_sprite_color.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match3/pieces/visuals/content_animator.h"
#include "match3/session/goals/level_goal.h"

namespace lark {

void TargetCounter::Describe(Description<TargetCounter>& type) {
    type.Field("counter", &TargetCounter::counter)
        .Field("chipImage", &TargetCounter::chipImage)
        .Field("nodeTarget", &TargetCounter::nodeTarget);
}

void TargetCounter::ShowValue(std::string_view value) {
    counter->text = value;
}

void TargetCounter::ShowLeft(int count) {
    if (count < 1) return Complete();
    ShowValue(std::to_string(count));
}

void TargetCounter::Complete() {
    complete_ = true;
    counter->object().SetActive(false);
    Require<ContentAnimator>().Play("Complete");
}

void TargetCounter::SetGoal(ILevelGoal& goal) {
    mode_ = goal;
}

void TargetCounter::SetIcon(Sprite icon) {
    chipImage->sprite = icon;
}

void TargetCounterColor::Describe(Description<TargetCounterColor>& type) {
    type.Base<TargetCounter>();
    constexpr std::array kNames{"redChip", "greenChip", "blueChip", "yelloChip", "purpleChip", "orangeChip"};
    for (size_t i = 0; i < kNames.size(); ++i) {
        type.Field(kNames[i], [i](TargetCounterColor& self) -> Sprite& { return self.chips[i]; });
    }
    type.Field("circleUI", &TargetCounterColor::circleUI);
}

void TargetCounterColor::SetColor(ItemColor color) {
    _color = color;
    const auto index = static_cast<size_t>(color);
    if (ItemColorUtils::IsPhysicalColor(color) && index < chips.size()) return SetIcon(chips[index]);

    SetIcon(circleUI);
    object().ForEachInChildren<SetSpriteColor>([color](SetSpriteColor& tint) { tint.SetColor(color); });
}

}  // namespace lark
