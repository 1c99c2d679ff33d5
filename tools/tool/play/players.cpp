#include "tool/play/players.h"

#include "app/project.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/players/ai_player.h"
#include "match3/session/view/game_camera.h"
#include "platform/display.h"
#include "platform/random.h"
#include "tool/play/chain_player.h"
#include "tool/script.h"

namespace lark::tool {
namespace {

using Kind = platform::DisplayEvent::Kind;

/// Asked in turn. For a rule that the game has no player for, write an `AIPlayer` in this folder and add it here.
constexpr const AIPlayer* (*kPlayerSources[])(const SessionInfo&) = {
    AIPlayer::Create,
    ChainPlayer::Create,
};

const AIPlayer& PlayerFor(const SessionInfo& session) {
    for (const auto source : kPlayerSources) {
        if (const AIPlayer* player = source(session)) return *player;
    }
    throw Failure("there is no player for {}", session.rule->object().name);
}

/// A finger on the board, which is lifted at the latest when this ends. Points are in cells.
class Finger {
public:
    explicit Finger(Vec2 point) : point_(point) { Post(Kind::PointerDown); }
    Finger(const Finger&) = delete;
    Finger& operator=(const Finger&) = delete;
    ~Finger() { Post(Kind::PointerUp); }

    void MoveBy(Vec2 step) {
        point_ += step;
        Post(Kind::PointerMove);
    }

private:
    void Post(Kind kind) {
        if (kind != Kind::PointerUp) {
            pixels_ = Screen::ToPixels(GameCamera::main->camera().WorldToScreen(point_ * Project::main->slot_offset));
        }
        dynamic_cast<platform::HeadlessDisplay&>(platform::Display::Get()).Post({.kind = kind, .position = pixels_});
    }

    Vec2 point_;
    Vec2 pixels_{};
};

/// Taps, and drags over a few cells, without waiting for the board.
Sequence Monkey(RandomSource random) {
    constexpr int kMostSteps = 4;
    constexpr float kLongestRest = 0.2f;

    for (;; co_await Seconds(random.Range(0.f, kLongestRest))) {
        // While a deep level scrolls, its new rows lie under the buttons of the interface.
        co_await While([] { return GameCamera::main->animate(); });
        const area& board = SessionInfo::current->activeArea();
        Finger finger(board.position.ToVector() + board.size.ToVector() * Vec2{random.Value(), random.Value()});
        co_await NextFrame();
        for (int steps = random.Range(0, kMostSteps + 1); steps > 0; --steps) {
            finger.MoveBy(Direction(random.Range(0.f, 360.f)));
            co_await NextFrame();
        }
    }
}

}  // namespace

Running StartPlayer(PlayerKind kind, uint64_t seed) {
    const SessionInfo& session = *SessionInfo::current;
    if (kind == PlayerKind::Monkey) return session.rule->StartSequence(Monkey(RandomSource(~seed)));

    const auto selector = kind == PlayerKind::Best ? AIPlayer::Selector::Best : AIPlayer::Selector::Random;
    return session.rule->StartSequence(PlayerFor(session).Play(selector));
}

}  // namespace lark::tool
