#pragma once

#include "engine/scene/component.h"

namespace lark {

class IBooster;
class Image;
class ProgressBar;
class Text;

/// The XP bar. When points have come since it was last shown it runs up to them, and pays each level's two rewards on
/// the way: one past the middle, one at the end. Otherwise it shows where it stands.
class XPManager final : public Component {
public:
    struct Point {
        static void Describe(Description<Point>& type);

        /// The reward past the middle, then the one at the end.
        std::vector<Handle<IBooster>> Rewards;
    };

    struct PointList {
        static void Describe(Description<PointList>& type);

        /// From level 1 on.
        std::vector<Point> Level;
    };

    static void Describe(Description<XPManager>& type);

    void OnEnable() override;
    void OnDisable() override;

    /// Runs the bar up to the stored points. Only the level matters.
    Sequence BarAnim(float XP, float Level);
    void ShowPreviousStats();

    float CurrentXP = 0;
    float CurrentXPLevel = 1;
    /// Where the bar stood when it was shown: where it starts to run from.
    float PreviousXP = 0;
    Handle<ProgressBar> SliderBar;
    Handle<Text> txt_Level;
    Handle<Text> txt_Percentage;
    /// The icons of the level's rewards; each one's parent is the slot that is shown or hidden.
    Handle<Image> Reward1;
    Handle<Image> Reward2;
    /// Paid in this showing.
    bool Rewarded1 = false;
    bool Rewarded2 = false;
    PointList ListOfLevels;
    /// Its first child is a decoration, and its child "Icon" shows the reward.
    Handle<Object> rewardTemplate;
    /// Where rewards fly to.
    Handle<Object> EndReferece;
    /// The slot of the reward in flight, and its flying copy.
    Handle<Object> t;
    Handle<Object> P;

private:
    const IBooster& RewardOf(int level, size_t index) const;
    void ShowRewards(int level);
    void FlyReward(const IBooster& reward, int pos);
    Sequence MoveReward(Handle<Object> flying);
    void ShowPercentage();
};

}  // namespace lark
