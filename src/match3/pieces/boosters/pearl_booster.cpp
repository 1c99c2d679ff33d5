#include "match3/pieces/boosters/pearl_booster.h"

#include "core/content.h"
#include "match3/pieces/boosters/booster_assistant.h"
#include "match3/pieces/boosters/booster_board.h"
#include "match3/pieces/chips/pearl.h"
#include "match3/session/board/chips_provider.h"
#include "match3/session/flow/session_info.h"

namespace lark {
namespace {

constexpr int kFirstPearls = 8;
constexpr IntRange kMovesBetweenDrops{5, 5};
constexpr IntRange kPearlsInDrop{2, 3};

/// The first drop, then the same again every few moves. It owns the provider until the session takes it. A level
/// left meanwhile takes its board away: the drop ends there, and goes into no other level.
Sequence DropPearls(std::unique_ptr<ChipsProvider> provider) {
    const booster_board::LevelWatch level;
    for (Sequence drop = provider->AddChips(kFirstPearls); level.IsPlaying() && drop.Step();) co_await NextFrame();
    if (!level.IsPlaying()) co_return;
    SessionInfo::current->AddReaction(std::move(provider));
}

}  // namespace

Sequence PearlBooster::Logic() {
    const std::vector<Handle<IChip>> pearl{Content::GetPrefab<Pearl>()};
    auto provider = std::make_unique<ChipsProvider>(kMovesBetweenDrops, kPearlsInDrop, pearl);
    // The runner outlives this booster's objects, so the drop goes on whatever becomes of them.
    co_await BoosterAssistant::main->StartSequence(DropPearls(std::move(provider)));
}

}  // namespace lark
