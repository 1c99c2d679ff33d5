#include "match3/pieces/boosters/pearl_booster.h"

#include "core/content.h"
#include "match3/pieces/chips/pearl.h"
#include "match3/session/board/chips_provider.h"
#include "match3/session/flow/session_info.h"

namespace lark {
namespace {

constexpr int kFirstPearls = 8;
constexpr IntRange kMovesBetweenDrops{5, 5};
constexpr IntRange kPearlsInDrop{2, 3};

}  // namespace

Sequence PearlBooster::Logic() {
    const std::vector<Handle<IChip>> pearl{Content::GetPrefab<Pearl>()};
    auto provider = std::make_unique<ChipsProvider>(kMovesBetweenDrops, kPearlsInDrop, pearl);
    Perform(kUse);
    co_await provider->AddChips(kFirstPearls);
    SessionInfo::current->AddReaction(std::move(provider));
}

}  // namespace lark
