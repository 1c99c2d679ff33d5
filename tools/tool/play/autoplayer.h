#pragma once

#include "match3/session/players/ai_player.h"

namespace lark::tool {

/// A player that the tool starts with the choice of moves already made, so that no question holds it up.
class Autoplayer : public AIPlayer {
public:
    /// Plays with the moves chosen so, for as long as the session lasts.
    virtual Sequence Play(Selector selector) const = 0;

    Sequence Work(SessionInfo& /*session*/) const override {
        if (const std::optional<Selector> selector = co_await ChooseSelector()) co_await Play(*selector);
    }
};

/// Makes new players of its own kind.
template <class Self>
class AutoplayerOf : public Autoplayer {
public:
    /// Null under any other rule.
    static std::unique_ptr<Autoplayer> Create(const SessionInfo& session) {
        auto player = std::make_unique<Self>();
        return player->IsSuitableFor(session) ? std::move(player) : nullptr;
    }
};

/// Swaps, as the game's own player does.
class SwapPlayer final : public AutoplayerOf<SwapPlayer> {
public:
    bool IsSuitableFor(const SessionInfo& session) const override;
    Sequence Play(Selector selector) const override;
};

/// Taps areas, as the game's own player does.
class TapPlayer final : public AutoplayerOf<TapPlayer> {
public:
    bool IsSuitableFor(const SessionInfo& session) const override;
    Sequence Play(Selector selector) const override;
};

}  // namespace lark::tool
