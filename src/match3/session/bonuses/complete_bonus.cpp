/*
 * Flies coins from a cell to the coin display and raises the displayed count as each one lands.
 * `Rewarding` launches the coins at short intervals and starts one `ChangeText` per coin, so
 * several of those run side by side. They share `TotalCoinsInt`, which numbers the coins across
 * calls, and `restScale_`, the size to which every punch returns.
 */
#include "match3/session/bonuses/complete_bonus.h"

#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "app/sound/audio_assistant.h"
#include "core/content.h"
#include "engine/animation/tween.h"
#include "engine/ui/text.h"
#include "match3/pieces/effects/collection_effect.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/session_assistant.h"
#include "match3/session/flow/session_info.h"

namespace lark {
namespace {

constexpr int kCoinsPerMove = 2;
/// About when a coin lands on the display.
constexpr float kCountDelaySeconds = 0.6f;
/// Added to the scale of the count at the height of its punch.
constexpr Vec2 kPunch{1.2f, 1.2f};
constexpr float kPunchSeconds = 0.35f;
// Half waves of the sine: out, in, and out again.
constexpr float kPunchSwings = 3;

Text& CoinText() {
    return *FieldAssistant::main->CoinBonus->GetInChildren<Text>();
}

}  // namespace

bool CompleteBonus::IsSkipped() {
    return SessionAssistant::main->skipRewards;
}

void CompleteBonus::ShowCoinBonus() const {
    FieldAssistant::main->CoinBonus->SetActive(true);
}

void CompleteBonus::StartRewarding(Slot& from) {
    StartSequence(Rewarding(from.object(), FieldAssistant::main->CoinsEnd));
}

Sequence CompleteBonus::Rewarding(Handle<Object> start, Handle<Object> end) {
    const Handle<Object> text = CoinText().object();
    co_await Seconds(0.5f);
    const FieldAssistant& field = *FieldAssistant::main;
    if (!field.collectionEffectCoins) co_return;

    for (int sent = 0; sent < kCoinsPerMove; ++sent) {
        // The count is raised at launch and passed by value, so each coin brings its own number.
        // From 0, the first coin shows "x 1" after 0.6 s and the second "x 2" at 0.85 s.
        StartSequence(ChangeText(text, ++TotalCoinsInt, kCountDelaySeconds));
        CollectionEffect& coin = *Content::Emit(*field.collectionEffectCoins);
        coin.SetIcon(field.CoinIcon);
        coin.SetOrder(kCoinsPerMove - sent);
        // The cell may be gone after the waits; the coin then starts where it was emitted.
        if (start) coin.transform().SetWorldPosition(start->transform().WorldPosition());
        coin.transform().SetScale(0.5f);
        coin.target = end;
        coin.Play();

        co_await Seconds(0.25f);
        AudioAssistant::Shot("SpinWheel/Emit");
    }
}

Sequence CompleteBonus::ChangeText(Handle<Object> txt, int Int_txt, float m_time) {
    co_await Seconds(m_time);
    if (!txt) co_return;
    txt->Require<Text>().text = fmt::format("x {}", Int_txt);

    const Handle<Object> parent = txt->parent();
    if (!parent) co_return;
    // Read once only. The second punch begins 0.25 s after the first, which lasts 0.35 s, so a
    // fresh reading would take a swollen scale for the rest.
    if (!restScale_) restScale_ = parent->transform().scale;
    const Vec2 rest = *restScale_;
    // Out and back, swinging less each time.
    co_await Tween({kPunchSeconds}, [&](float t) {
        // Swings by about 0.83 at t = 1/6 and -0.5 at t = 1/2, and is back at 0 when t = 1, so the
        // scale ends at rest.
        const float swing = std::sin(t * kPunchSwings * std::numbers::pi_v<float>) * (1 - t);
        if (parent) parent->transform().scale = rest + kPunch * swing;
    });
}

}  // namespace lark
