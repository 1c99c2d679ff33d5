#include "match3/pieces/boosters/extra_moves_booster.h"

#include "core/object_tag.h"
#include "engine/scene/description.h"
#include "match3/pieces/boosters/booster_board.h"
#include "match3/pieces/effects/node_effect.h"
#include "match3/session/board/running_level.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/view/game_camera.h"
#include "profile/current_user.h"

namespace lark {
namespace {

constexpr float kDelaySeconds = 1;
constexpr float kSecondsBetweenMoves = 0.2f;

}  // namespace

void ExtraMovesBooster::Describe(Description<ExtraMovesBooster>& type) {
    type.Base<IBooster>()
        .Field("movesCount", &ExtraMovesBooster::movesCount)
        .Field("effect", &ExtraMovesBooster::effect);
}

Sequence ExtraMovesBooster::Logic() {
    const auto found = [](const char* tag) {
        Object* object = ObjectTag::GetFirst(tag);
        return object ? Handle<Object>(*object) : Handle<Object>();
    };
    const Handle<Object> marker = found("BottomDeep");
    const Handle<Object> counter = found("MovesCounter");
    // Drawn by a surprise, it may run for a player who has none: the count never goes below nothing.
    if (CurrentUser::main()[itemID] > 0) CurrentUser::main().Add(itemID, -1);
    // Left meanwhile, its moves would go to a rule that is gone, and the booster itself may have gone with the level.
    const booster_board::LevelWatch level;
    const int moves = movesCount;
    co_await Seconds(kDelaySeconds);
    for (int i = 0; i < moves; ++i) {
        if (!level.IsPlaying()) co_return;
        SendMove(marker, counter);
        co_await Seconds(kSecondsBetweenMoves);
    }
    co_await Arrivals();
}

void ExtraMovesBooster::SendMove(const Handle<Object>& marker, const Handle<Object>& counter) {
    if (!effect || !marker || !counter) return RunningLevel::Rule().GrantMove();

    NodeEffect& token = EmitEffect(*effect, GameCamera::main->WorldPointOf(*marker));
    token.SetTarget(*counter);
    token.onReach.Add(RunningLevel::Rule(), &LevelRule::GrantMove);
    Send(token);
}

}  // namespace lark
