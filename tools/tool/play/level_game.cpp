#include "tool/play/level_game.h"

#include <nlohmann/json.hpp>

#include "app/project.h"
#include "core/u_random.h"
#include "engine/scene/scenes.h"
#include "match3/pieces/content/gravity_lock.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_assistant.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/rules/match_chain_rule.h"
#include "platform/log.h"
#include "platform/random.h"
#include "tool/script.h"

namespace lark::tool {
namespace {

using Result = GameRecord::Result;

/// Ends a game whose player never finds the move that is there.
constexpr int kLongestGameSeconds = 3 * 60 * 60;
constexpr float kPageSeconds = 10;

/// FNV-1a.
uint64_t HashBoard() {
    uint64_t hash = 0xCBF29CE484222325;
    const auto add = [&](int value) { hash = (hash ^ static_cast<uint8_t>(value)) * 0x100000001B3; };
    for (const Slot& slot : Slot::all) {
        add(slot.x());
        add(slot.y());
        for (const ISlotContent& content : Alive(slot.Content())) {
            for (const char letter : content.object().name) add(letter);
            add(static_cast<int>(content.ColorOrUnknown()));
        }
    }
    return hash;
}

void WaitForPage(Driver& driver) {
    const auto isShown = [] { return UIAssistant::main->ActivePages() && CPanel::uiAnimation == 0; };
    if (!driver.WaitUntil(isShown, kPageSeconds)) throw Failure("no page came up");
}

/// Notes how a level ends while its board is still there. Its listeners go with the level's.
class Referee {
public:
    Referee(GameRecord& record, const SessionInfo& session) : record_(record), session_(session) {
        Project::onAllTargetsIsReached.Add([this] { movesAtGoal_ = movesAtGoal_.value_or(session_.GetMovesCount()); });
        // A won level's cascades run on, with no move to make, until the rule cuts them short after so many passes of
        // matching. A low frame rate makes each pass longer, not the board stuck.
        Project::onPlayingModeChanged.Add([this](PlayingMode mode) {
            if (movesAtGoal_ && mode == PlayingMode::Matching) ++bonusPasses_;
        });
        Project::onLevelComplete.Add([this] { Close(Result::Win); });
        Project::onLevelFailed.Add([this] { Close(Result::Lose); });
    }
    Referee(const Referee&) = delete;
    Referee& operator=(const Referee&) = delete;
    ~Referee() { Project::ClearDelegates(); }

    void WatchToEnd(Driver& driver, int stuckSeconds) {
        for (int seconds = 0, idleSeconds = 0; seconds < kLongestGameSeconds && idleSeconds < stuckSeconds; ++seconds) {
            const int moves = session_.GetMovesCount();
            const int bonusPasses = bonusPasses_;
            if (driver.WaitUntil([&] { return !session_.rule; }, 1)) return;
            const bool isAtWork = session_.GetMovesCount() != moves || bonusPasses_ != bonusPasses;
            idleSeconds = isAtWork || IsMovePossible() ? 0 : idleSeconds + 1;
        }
        Close(Result::Stuck);
    }

private:
    /// A swap, or a tap on a bomb that stands free where a tap sets it off.
    bool IsMovePossible() const {
        LevelRule& rule = *session_.rule;
        if (rule.GetMode() != PlayingMode::Wait || session_.OutOfLimit()) return false;
        const auto isFreeBomb = [](const Slot& slot) {
            const IChip* chip = slot.FreeChip();
            return chip && chip->Is<IBomb>();
        };
        return rule.IsThereAnyMoves() || (!rule.Is<MatchChainRule>() && !Slot::allActive.Where(isFreeBomb).empty());
    }

    void Close(Result result) {
        record_.result = result;
        record_.score = session_.score;
        record_.movesLeft = movesAtGoal_.value_or(session_.GetMovesCount());
        record_.frames = Time::Frame() - firstFrame_;
        record_.board = HashBoard();
    }

    GameRecord& record_;
    const SessionInfo& session_;
    const int64_t firstFrame_ = Time::Frame();
    std::optional<int> movesAtGoal_;
    int bonusPasses_ = 0;
};

}  // namespace

std::string GameRecord::ToLine() const {
    return nlohmann::ordered_json{
        {"level", level},
        {"seed", seed},
        {"result", std::array{"win", "lose", "stuck"}[static_cast<size_t>(result)]},
        {"score", score},
        {"moves_left", movesLeft},
        {"frames", frames},
        {"board", fmt::format("{:016x}", board)},
    }
        .dump();
}

SessionInfo& StartLevel(Driver& driver, LevelDesign level, uint64_t seed) {
    WaitForPage(driver);
    // A game may stop before its level ends: that level is taken off the board, with all it listens to and stored.
    if (SessionInfo::current && SessionInfo::current->rule) {
        SessionInfo::current->isPlaying = false;
        FieldAssistant::main->RemoveField();
        Project::ClearDelegates();
        SessionInfo::RemoveSavedSession();
    }
    URandom::main() = URandom(static_cast<int64_t>(seed));
    SeedRandom(seed);
    Project::randomSeed = Random().Range(9, 999);
    LevelDesign::selected = std::make_shared<LevelDesign>(std::move(level));
    SessionAssistant::main->StartSession();

    SessionInfo& session = *SessionInfo::current;
    session.settings.sBoostersEnable = session.settings.mBoostersEnable = false;
    session.rule->movesOfferCount = 0;
    session.isReplay = false;  // Whatever earlier games have won: flying prizes draw on the same chance as the board.
    return session;
}

GameRecord PlayGame(Driver& driver, LevelDesign level, uint64_t seed, PlayerKind player, int stuckSeconds) {
    GameRecord record{.level = level.number, .seed = seed};
    const SessionInfo& session = StartLevel(driver, std::move(level), seed);
    Referee referee(record, session);

    if (driver.WaitUntil(SessionInfo::IsPlaying, kStuckSeconds)) StartPlayer(player, seed);
    referee.WatchToEnd(driver, stuckSeconds);
    if (record.result == Result::Stuck) {
        Scenes::LoadNow(std::string(Scenes::ActiveName()));
    } else if (GravityLock::IsHeld()) {
        Log::Fault("A gravity lock has outlived its board");
    }
    return record;
}

}  // namespace lark::tool
