#pragma once

#include "economy/rewards/wheel/spin_wheel_assistant.h"
#include "engine/math/color.h"

namespace lark {

class ClipPlayer;
class Image;
class Text;

/// One sector of the wheel. It points up from the axle until it is given its place.
class SpinWhellItem final : public Component {
public:
    static void Describe(Description<SpinWhellItem>& type);

    void SetInfo(const SpinWheelAssistant::Reward& prize);
    /// Celebrates, and sends copies of its picture to `target`.
    void Rewarded(Object& target);

    void OnDisable() override;

    int index = 0;
    SpinWheelAssistant::Reward reward;
    Handle<Text> counter;
    Handle<Image> icon;
    Handle<Image> background;
    Color oddColor;
    Color evenColor;
    Color rareColor;
    Color uniqueColor;
    Handle<ClipPlayer> animation;
    /// A canvas whose first child shows the picture.
    Handle<Object> collectionEffect;
    /// The copies it has sent.
    std::vector<Handle<Object>> rewards;

private:
    Color SectorColor() const;
    Sequence SendPictures(Handle<Object> target);
    Sequence Move(Handle<Object> copy, Handle<Object> target);
};

}  // namespace lark
