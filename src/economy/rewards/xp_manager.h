#pragma once

#include "engine/scene/component.h"
#include "profile/item_id.h"

namespace lark {

class IconFlight;
class Image;
class ProgressBar;
class Text;

/// The XP bar. Whenever it is shown it runs up to the points that tasks have earned, and pays each level's two
/// rewards on the way: one past the middle, one at the end. What is paid is stored with the reward itself, so the
/// bar may be closed, or the game killed, at any point of its run.
class XPManager final : public Component {
public:
    struct Point {
        static void Describe(Description<Point>& type);

        std::vector<ItemID> Rewards;
    };

    static void Describe(Description<XPManager>& type);

    void OnEnable() override;
    void OnDisable() override;

    Handle<ProgressBar> SliderBar;
    Handle<Text> txt_Level;
    Handle<Text> txt_Percentage;
    /// The icons of the level's rewards. The parent of each is hidden once it is paid.
    Handle<Image> Reward1;
    Handle<Image> Reward2;
    /// From level 1 on; the last entry serves every later level.
    std::vector<Point> ListOfLevels;
    Handle<IconFlight> rewardTemplate;
    /// Where rewards fly to.
    Handle<Object> EndReferece;

private:
    Sequence BarAnim();
    Sequence RunTo(float points);
    void ShowPoints(float points);
    void ShowLevel();
    void PayMiddleReward();
    void LevelUp();
    void FlyReward(const Image& icon);
    ItemID RewardOf(int level, size_t index) const;

    std::vector<Handle<IconFlight>> flights_;
};

}  // namespace lark
