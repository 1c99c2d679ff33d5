#pragma once

#include "app/item_color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lark {

class ILevelGoal;
class Image;
class Text;

/// Shows how much of a goal is still to do. Its `ContentAnimator` plays "Complete".
class TargetCounter : public Component {
public:
    static void Describe(Description<TargetCounter>& type);

    void ShowValue(std::string_view value);
    /// The number, or the tick when nothing is left.
    void ShowLeft(int count);
    void Complete();
    bool complete() const { return complete_; }

    void SetGoal(ILevelGoal& goal);
    Handle<ILevelGoal> Mode() const { return mode_; }
    void SetIcon(Sprite icon);

    Handle<Text> counter;
    Handle<Image> chipImage;
    Handle<Object> nodeTarget;  ///< Where collected pieces fly.

private:
    Handle<ILevelGoal> mode_;
    bool complete_ = false;
};

/// The counter of one colour of chip.
class TargetCounterColor final : public TargetCounter {
public:
    static void Describe(Description<TargetCounterColor>& type);

    ItemColor color() const { return _color; }
    /// A colour of a chip shows that chip; any other, the neutral picture tinted by the counter's colour components.
    void SetColor(ItemColor color);

    /// In the order of the colours.
    std::array<Sprite, ItemColorUtils::physiscalColors.size()> chips;
    Sprite circleUI;

private:
    ItemColor _color = ItemColor::Unknown;
};

}  // namespace lark
