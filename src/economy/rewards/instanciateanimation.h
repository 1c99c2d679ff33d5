#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lark {

class CollectionEffect;
class Text;

/// Shows a payout whenever it is enabled; the profile has been paid already. On the win page the level's coins fly
/// to the coin total one by one and its star to the star total. In a house, where it has neither end, a star flies
/// to the furniture that is being bought.
class Instanciateanimation final : public Component {
public:
    static void Describe(Description<Instanciateanimation>& type);

    void Rewarded(Object& target) { StartSequence(PayCoins(target)); }
    void RewardedStar(Object& target) { StartSequence(PayStar(target)); }

    void OnEnable() override;

    Handle<Object> CoinsEnd;
    /// Counts the earned coins down. Its parent is hidden with the last one.
    Handle<Text> Coins_txt;
    Handle<Text> Total_Coins_txt;
    Handle<CollectionEffect> collectionEffectCoins;
    /// Where the coins start.
    Handle<Object> icon;
    Sprite CoinIcon;

    Handle<Object> StarsOrigin;
    Handle<Object> StarsEnd;
    /// A picture of the star, hidden as it takes off.
    Handle<Object> StarReference;
    Handle<Text> Total_Stars_text;
    Handle<CollectionEffect> collectionEffectStar;
    Sprite StarIcon;

private:
    Sequence PayCoins(Handle<Object> target);
    Sequence ShowLater(Handle<Text> text, int value, float delay);
    Sequence PayStar(Handle<Object> target);
    /// After `delay` seconds, shows the value with a punch.
    void ChangeText(Handle<Text> text, int value, float delay);

    int TotalCoinsInt = 0;
    int TotalStarsInt = 0;
};

}  // namespace lark
