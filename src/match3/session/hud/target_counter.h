#pragma once

#include "app/item_color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lark {

class ContentAnimator;
class ILevelGoal;
class Image;
class Text;

/// Shows how much of a goal is still to do. Its `ContentAnimator` plays "Complete".
class TargetCounter : public Component {
public:
    static void Describe(Description<TargetCounter>& type);

    void OnCreate() override;

    void ShowValue(std::string_view value);
    void Complete();

    void SetGoal(ILevelGoal& goal);
    Handle<ILevelGoal> Mode() const { return mode; }

    Handle<Text> counter;
    Handle<Object> nodeTarget;         ///< Where collected pieces fly.
    Handle<ContentAnimator> animator;  ///< Its own.
    Handle<ILevelGoal> mode;
    /// A goal no longer refreshes a complete counter.
    bool complete = false;
};

/// The counter of one colour of chip.
class TargetCounterColor final : public TargetCounter {
public:
    static void Describe(Description<TargetCounterColor>& type);

    ItemColor color() const { return _color; }
    /// A colour of a chip shows that chip; any other, the neutral picture tinted by the counter's colour components.
    void SetColor(ItemColor color);

    Sprite redChip;
    Sprite greenChip;
    Sprite blueChip;
    Sprite yelloChip;
    Sprite purpleChip;
    Sprite orangeChip;
    Sprite circleUI;  ///< For any other colour.
    Handle<Image> chipImage;

private:
    ItemColor _color = ItemColor::Unknown;
};

}  // namespace lark
