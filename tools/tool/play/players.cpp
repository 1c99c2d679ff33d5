#include "tool/play/players.h"

#include "engine/engine.h"
#include "match3/pieces/chips/chip.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/rules/match_click_rule.h"
#include "platform/random.h"
#include "tool/play/chain_player.h"
#include "tool/play/finger.h"
#include "tool/play/pupil.h"
#include "tool/play/spender.h"
#include "tool/script.h"

namespace lark::tool {
namespace {

/// Asked in turn. For a new rule, write an `Autoplayer` in this folder and add it here.
constexpr std::unique_ptr<Autoplayer> (*kPlayerSources[])(const SessionInfo&) = {
    SwapPlayer::Create,
    TapPlayer::Create,
    ChainPlayer::Create,
};

std::shared_ptr<const Autoplayer> PlayerFor(const SessionInfo& session) {
    for (const auto source : kPlayerSources) {
        if (std::unique_ptr<Autoplayer> player = source(session)) return player;
    }
    throw Failure("there is no player for {}", session.rule->object().name);
}

/// Taps, and drags over a few cells, without waiting for the board.
Sequence Monkey(RandomSource random) {
    constexpr int kMostSteps = 4;
    constexpr float kLongestRest = 0.2f;

    for (;; co_await Seconds(random.Range(0.f, kLongestRest))) {
        // While a deep level scrolls, its new rows lie under the buttons of the interface.
        co_await While([] { return GameCamera::main->animate; });
        // A finger is no quicker than the frames that the screen shows, and the game takes one press a frame.
        co_await While([] { return Engine::StepsPerFrame() > 1; });
        const area& board = SessionInfo::current->activeArea();
        Finger finger(board.position.ToVector() + board.size.ToVector() * Vec2{random.Value(), random.Value()});
        co_await NextFrame();
        for (int steps = random.Range(0, kMostSteps + 1); steps > 0; --steps) {
            finger.MoveBy(Direction(random.Range(0.f, 360.f)));
            co_await NextFrame();
        }
    }
}

/// The computer players only swap, or tap areas. Where none is left and a bomb stands free, a player taps it.
Sequence TapABombWithoutASwap() {
    for (;; co_await Seconds(1)) {
        LevelRule& rule = *SessionInfo::current->rule;
        if (rule.GetMode() != PlayingMode::Wait) continue;
        if (rule.Is<MatchClickRule>() ? !MatchClickRule::FindMoves().empty() : rule.IsThereAnyMoves()) continue;
        const auto bombs = Slot::allActive.Where([](const Slot& slot) {
            const IChip* chip = slot.FreeChip();
            return chip && chip->Is<IBomb>();
        });
        if (bombs.empty()) continue;
        Finger finger(bombs.front()->position.ToVector() + Vec2{0.5f, 0.5f});
        co_await NextFrame();
    }
}

Sequence LearnAndPlay(std::shared_ptr<const Autoplayer> player, AIPlayer::Selector selector) {
    co_await FollowDialogue(player, selector);
    co_await player->Play(selector);
}

}  // namespace

Running StartPlayer(PlayerKind kind, uint64_t seed) {
    const SessionInfo& session = *SessionInfo::current;
    if (kind == PlayerKind::Spender) session.rule->StartSequence(SpendBoosters(RandomSource(seed + 1)));
    if (kind == PlayerKind::Monkey || kind == PlayerKind::Spender) {
        return session.rule->StartSequence(Monkey(RandomSource(~seed)));
    }

    const auto selector = kind == PlayerKind::Best ? AIPlayer::Selector::Best : AIPlayer::Selector::Random;
    session.rule->StartSequence(TapABombWithoutASwap());
    return session.rule->StartSequence(LearnAndPlay(PlayerFor(session), selector));
}

Running StartPupil() {
    const SessionInfo& session = *SessionInfo::current;
    return session.rule->StartSequence(FollowDialogue(PlayerFor(session), AIPlayer::Selector::Best));
}

}  // namespace lark::tool
