#include "match3/session/bonuses/complete_bonus.h"

#include <fmt/core.h>

#include "app/sound/audio_assistant.h"
#include "core/content.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/text.h"
#include "match3/pieces/effects/collection_effect.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/session_assistant.h"
#include "match3/session/flow/session_info.h"

namespace lark {
namespace {

constexpr int kCoinsPerMove = 2;

Text& CoinText() {
    return *FieldAssistant::main->CoinBonus->GetInChildren<Text>();
}

}  // namespace

bool CompleteBonus::IsSkipped() {
    return SessionAssistant::main->skipRewards;
}

bool CompleteBonus::PaysCoins() {
    return !SessionInfo::current->isReplay;
}

void CompleteBonus::ShowCoinBonus() const {
    if (!PaysCoins()) return;
    FieldAssistant::main->CoinBonus->SetActive(true);
    ChangeText();
}

void CompleteBonus::StartRewarding(Slot& from) {
    if (PaysCoins()) StartSequence(Rewarding(from));
}

Sequence CompleteBonus::Rewarding(Handle<Slot> from) {
    co_await Seconds(0.5f);
    const FieldAssistant& field = *FieldAssistant::main;
    for (int sent = 0; sent < kCoinsPerMove && field.collectionEffectCoins; ++sent) {
        CollectionEffect& coin = *Content::Emit(*field.collectionEffectCoins);
        coin.SetIcon(field.CoinIcon);
        coin.SetOrder(kCoinsPerMove - sent);
        coin.transform().SetWorldPosition(from->transform().WorldPosition());
        coin.transform().SetScale(0.5f);
        coin.target = field.CoinsEnd;
        coin.onReach.Add(*this, [](CompleteBonus& bonus) {
            ++bonus.totalCoins_;
            bonus.ChangeText();
        });
        coin.Play();

        co_await Seconds(0.25f);
        AudioAssistant::Shot("SpinWheel/Emit");
    }
}

void CompleteBonus::ChangeText() const {
    CoinText().text = fmt::format("x {}", totalCoins_);
    ClipPlayer& punch = CoinText().object().parent()->Require<ClipPlayer>();
    punch.Play(punch.defaultClip);
}

}  // namespace lark
