/*
 * Plays a payout on labels and flying pictures without changing the profile. OnEnable sets the
 * totals and starts the coin sequence, if there is a coin total, and the star sequence beside it.
 * The members TotalCoinsInt and TotalStarsInt run ahead of their labels, which follow after a
 * delay through ChangeText and ShowLater. The count of coins left is kept in its label and read
 * back from there for each coin.
 */
#include "economy/rewards/instanciateanimation.h"

#include <charconv>

#include "app/sound/audio_assistant.h"
#include "core/content.h"
#include "core/locator.h"
#include "economy/rewards/icon_flight.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/scene/description.h"
#include "engine/ui/text.h"
#include "house/rooms/header/hud_element.h"
#include "house/rooms/header/ui_manager.h"
#include "match3/pieces/effects/collection_effect.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/view/game_camera.h"
#include "profile/current_user.h"

namespace lark {
namespace {

// Seconds before the first take-off.
constexpr float kCoinDelay = 2;
constexpr float kWonStarDelay = 1;
constexpr float kSpentStarDelay = 0.2f;

constexpr float kAfterStar = 0.1f;
constexpr float kTextPunch = 1.2f;
constexpr float kTextPunchSeconds = 0.35f;
/// About as long as a coin takes to reach the total.
constexpr float kTotalDelay = 0.6f;

/// A big pile goes fast, and takes a breath at each change of pace.
float SecondsAfterCoin(int coinsLeft) {
    // For 50 coins, 50 to 42 go at 0.025 seconds each, 41 waits 0.3, 40 to 32 go at 0.05, 31 waits
    // 0.3, 30 to 22 go at 0.1, and the rest take 0.3 each. The gaps at 41 and 31 are the breaths.
    if (coinsLeft >= 42) return 0.025f;
    if (coinsLeft >= 32 && coinsLeft <= 40) return 0.05f;
    if (coinsLeft >= 22 && coinsLeft <= 30) return 0.1f;
    return 0.3f;
}

/// "+16" or "16"; 0 for a label that shows no number.
int ShownNumber(const Text& label) {
    int number = 0;
    std::string_view text = label.text;
    // from_chars accepts no leading plus. It leaves the number untouched when it finds no digits,
    // which gives the 0.
    if (text.starts_with('+')) text.remove_prefix(1);
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

/// A copy of the effect at the object, which may stand in the interface or in the world. A house has no registry of
/// content, so there the template is copied as it is.
CollectionEffect& EmitAt(const CollectionEffect& effect, const Object& at) {
    CollectionEffect* copy = Content::Emit(effect);
    if (!copy) copy = &Instantiate(effect);
    // A canvas among the parents marks an interface object, whose position must be turned into a
    // point in the world. The game camera is preferred, then the main one; with neither, or for an
    // object in the world, the position is used as it stands.
    const bool inInterface = at.GetInParents<Canvas>() != nullptr;
    Vec2 start = at.transform().WorldPosition();
    if (inInterface && GameCamera::main) {
        start = GameCamera::main->WorldPointOf(at);
    } else if (inInterface && Camera::Main()) {
        start = Camera::Main()->ScreenToWorld(ScreenPositionOf(at));
    }
    copy->transform().SetWorldPosition(start);
    return *copy;
}

}  // namespace

void Instanciateanimation::Describe(Description<Instanciateanimation>& type) {
    using Self = Instanciateanimation;
    type.Field("CoinsEnd", &Self::CoinsEnd)
        .Field("Coins_txt", &Self::Coins_txt)
        .Field("Total_Coins_txt", &Self::Total_Coins_txt)
        .Field("collectionEffectCoins", &Self::collectionEffectCoins)
        .Field("icon", &Self::icon)
        .Field("CoinIcon", &Self::CoinIcon)
        .Field("StarsOrigin", &Self::StarsOrigin)
        .Field("StarsEnd", &Self::StarsEnd)
        .Field("StarReference", &Self::StarReference)
        .Field("Total_Stars_text", &Self::Total_Stars_text)
        .Field("collectionEffectStar", &Self::collectionEffectStar)
        .Field("StarIcon", &Self::StarIcon);
}

void Instanciateanimation::OnEnable() {
    CurrentUser& user = CurrentUser::main();
    if (CoinsEnd) {
        // The profile already holds the reward, so it is taken off again for the start: 120 coins
        // after a reward of 20 begin at 100 and count up to 120.
        TotalCoinsInt = user[ItemID::coin] - LevelRule::lastCoinsReward;
        Total_Coins_txt->text = std::to_string(TotalCoinsInt);
        Rewarded(*CoinsEnd);
    }

    TotalStarsInt = user.stars;
    if (Total_Stars_text) Total_Stars_text->text = std::to_string(TotalStarsInt);

    const auto* header = Locator::Get<UIManager>();
    // The condition covers both tests: the star's own end is used if it is set or if there is no
    // header, and otherwise the item selected in the header.
    StartSequence(PayStar(StarsEnd || !header ? StarsEnd : header->currentSelectedItem));
}

Sequence Instanciateanimation::PayCoins(Handle<Object> target) {
    co_await RealSeconds(kCoinDelay);
    if (!collectionEffectCoins) co_return;

    // Kept for the whole loop, so a later change to the static reward does not alter the number of
    // coins in flight.
    const int n = LevelRule::lastCoinsReward;
    for (int i = 0; i < n; ++i) {
        ++TotalCoinsInt;
        // The label is the counter, so it must already show the earned coins when the first one
        // leaves.
        const int b = ShownNumber(*Coins_txt);
        // The last coin is leaving, so the label's parent goes now rather than showing a zero.
        if (b == 1) HudElement::SetShown(Coins_txt->object().parent(), false);
        // The value is passed along with the delay, so each pending update keeps its own number.
        // At 0.025 seconds per coin, some 24 of them wait at once.
        ChangeText(Total_Coins_txt, TotalCoinsInt, kTotalDelay);
        // This must take effect at once, because the next round reads the number back.
        ChangeText(Coins_txt, b - 1, 0);
        // None where the scene has no registry of content.
        if (CollectionEffect* coin = Content::Emit(*collectionEffectCoins)) {
            coin->SetIcon(CoinIcon);
            // Of 20 coins the first gets order 20 and the last gets 1, so no two share a place.
            coin->SetOrder(n - i);
            coin->transform().SetWorldPosition(GameCamera::main ? GameCamera::main->WorldPointOf(*icon)
                                                                : icon->transform().WorldPosition());
            coin->target = target;
            coin->Play();
        }
        // This goes by the count before the coin left: with 42 on the label the wait is still
        // 0.025 seconds.
        co_await RealSeconds(SecondsAfterCoin(b));
        AudioAssistant::Shot("SpinWheel/Emit");
    }
}

Sequence Instanciateanimation::PayStar(Handle<Object> target) {
    // The member decides here, not `target`: a star with an end of its own waits for the win
    // page's pace, and one spent in a house leaves sooner.
    co_await RealSeconds(StarsEnd ? kWonStarDelay : kSpentStarDelay);
    if (!collectionEffectStar) co_return;

    HudElement::SetShown(StarReference, false);
    ++TotalStarsInt;
    ChangeText(Total_Stars_text, TotalStarsInt, kTotalDelay);
    // StarsOrigin is needed wherever a star effect is set, as it is used here without a test.
    CollectionEffect& star = EmitAt(*collectionEffectStar, *StarsOrigin);
    star.SetIcon(StarIcon);
    star.SetOrder(1);
    star.target = target;
    star.Play();
    co_await RealSeconds(kAfterStar);
}

void Instanciateanimation::ChangeText(Handle<Text> text, int value, float delay) {
    // A label may be left out, as the star total is in a house.
    if (!text) return;
    if (delay > 0) {
        StartSequence(ShowLater(text, value, delay));
        return;
    }
    text->text = std::to_string(value);
    // A punch that is still running is stopped first, or two would set the scale at the same time.
    // This also stops any other sequence on the label, so none that must finish should run there.
    text->StopSequences();
    if (text->object().IsActive()) text->StartSequence(PunchScale(text->object(), kTextPunch, kTextPunchSeconds));
}

Sequence Instanciateanimation::ShowLater(Handle<Text> text, int value, float delay) {
    co_await RealSeconds(delay);
    // The delay of 0 takes the immediate branch; passing the old delay on would start another wait
    // without end.
    ChangeText(text, value, 0);
}

}  // namespace lark
