#include "tool/play/play.h"

#include "match3/pieces/content/slot_content.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/level_assistant.h"
#include "match3/session/rules/match_three_swap_rule.h"
#include "support/level_fixture.h"
#include "support/source_files.h"
#include "tool/play/level_game.h"
#include "tool/play/random_level.h"

namespace lark {
namespace {

using tool::GameRecord;
using tool::PlayerKind;

class PlayedGame : public LevelFixture {
protected:
    GameRecord PlayLevel(int number, uint64_t seed, PlayerKind player) {
        return tool::PlayGame(driver_, *LevelAssistant::main->LoadDesign(number), seed, player);
    }
};

TEST_F(PlayedGame, IsTheSameAloneOrAfterOthers) {
    OpenScene();
    for (const PlayerKind player : {PlayerKind::Best, PlayerKind::Random, PlayerKind::Monkey}) {
        const GameRecord first = PlayLevel(5, 11, player);
        EXPECT_NE(first.result, GameRecord::Result::Stuck);
        EXPECT_NE(PlayLevel(5, 12, player).board, first.board);
        PlayLevel(2, 3, PlayerKind::Monkey);
        EXPECT_EQ(PlayLevel(5, 11, player).ToLine(), first.ToLine());
    }
}

TEST_F(PlayedGame, DrawsTheSameFusesAloneOrAfterOthers) {
    OpenScene();
    const LevelDesign level = LevelDesign::Parse(
        TextOf({.rows = "DY . . . . \n . . . . . \n . . . . . \n . . . . . \n . . . . .", .generators = true}));
    const std::string first = tool::PlayGame(driver_, level, 2, PlayerKind::Best).ToLine();
    for (int again = 0; again < 3; ++again)
        EXPECT_EQ(tool::PlayGame(driver_, level, 2, PlayerKind::Best).ToLine(), first);
}

TEST_F(PlayedGame, HurriesThroughTheReactionsToHastyMovesToTheSameEnd) {
    OpenScene();
    const LevelDesign pool = LevelDesign::Parse(TextOf({.rows = ". . . . . . \n . . . . . . \n . . . . . . \n"
                                                                ". . . . . . \n . . . . . . \n . .+WT .+WT .+WT . .",
                                                        .moves = 20,
                                                        .generators = true}));
    struct Game {
        std::string line;
        double waitSeconds = 0;  ///< In real time, from the last move to the end.
    };
    const auto play = [&](int hurryUpTo) {
        std::optional<double> lastMove;
        Project::onLevelStart.Add([hurryUpTo] { rule().hurryUpTo = hurryUpTo; });
        // The computer's player moves while the board waits, and this one as soon as the board lets it.
        driver_.afterFrame = [&] {
            if (!SessionInfo::IsPlaying()) return;
            if (session().OutOfLimit()) {
                lastMove = lastMove.value_or(Time::RealNow());
            } else if (const PlayingMode mode = rule().GetMode();
                       mode == PlayingMode::Matching || mode == PlayingMode::Gravity) {
                auto& swaps = rule().Require<MatchThreeSwapRule>();
                const std::vector moves = swaps.FindMoves();
                if (moves.empty()) return;
                const bool across = moves.front().to.x != moves.front().from.x;
                swaps.SwapByPlayer(*Slot::all.Find(moves.front().from), across ? Side::Right : Side::Top);
            }
        };
        Game game{tool::PlayGame(driver_, pool, 4, PlayerKind::Best).ToLine()};
        driver_.afterFrame = nullptr;
        game.waitSeconds = Time::RealNow() - lastMove.value_or(Time::RealNow());
        return game;
    };

    const Game unhurried = play(1);
    const Game hurried = play(16);
    EXPECT_EQ(hurried.line, unhurried.line);
    EXPECT_GT(unhurried.waitSeconds, 20);
    EXPECT_LT(hurried.waitSeconds, 15);
}

// A dense board whose last moves, made in haste, and whose bonus set off cascades for well over a minute; with three
// colours, for several minutes. The spender's boosters take their taps at the board's pace until the level is decided.
TEST_F(PlayedGame, EndsADenseBoardSoonAfterTheLastMoveAndTheSameAsUnhurried) {
    OpenScene();
    const LevelDesign dense = LevelDesign::Parse(ReadSourceFile("tests/fixtures/boards/slow-end.xml"));
    LevelDesign denser = dense;
    denser.colorCount = 3;
    denser.movesCount = 30;
    denser.goals.at(0)["count_0"].SetInt(80);

    for (const LevelDesign* level : {&dense, static_cast<const LevelDesign*>(&denser)}) {
        for (const PlayerKind player : {PlayerKind::Monkey, PlayerKind::Spender}) {
            SCOPED_TRACE(testing::Message() << level->colorCount << " colours, player " << static_cast<int>(player));
            const auto play = [&](int hurryUpTo) {
                std::optional<double> lastMove;
                Project::onLevelStart.Add([hurryUpTo] { rule().hurryUpTo = hurryUpTo; });
                driver_.afterFrame = [&] {
                    if (SessionInfo::IsPlaying() && session().OutOfLimit()) {
                        lastMove = lastMove.value_or(Time::RealNow());
                    }
                };
                const GameRecord game = tool::PlayGame(driver_, *level, 9, player, /*stuckSeconds=*/1000);
                driver_.afterFrame = nullptr;
                return std::pair{game, Time::RealNow() - lastMove.value_or(Time::RealNow())};
            };

            const auto [unhurried, slowWait] = play(1);
            const auto [hurried, wait] = play(64);
            EXPECT_EQ(hurried.ToLine(), unhurried.ToLine());
            EXPECT_EQ(hurried.result, GameRecord::Result::Win);
            // The spender's extra moves and bombs change how long the board runs on.
            if (player == PlayerKind::Monkey) EXPECT_GT(slowWait, 40);
            EXPECT_LT(wait, 15);
        }
    }
}

// At this pace the spender's last booster is still in play, or still to come, when the moves run out.
TEST_F(PlayedGame, BoostersAfterTheLastMoveLeaveTheSameBoardAsUnhurried) {
    OpenScene();
    tool::Driver sixty(engine(), 60);
    const LevelDesign level = LevelDesign::Parse(tool::RandomLevelText(7));
    const auto play = [&](int hurryUpTo) {
        Project::onLevelStart.Add([hurryUpTo] { rule().hurryUpTo = hurryUpTo; });
        return tool::PlayGame(sixty, level, 1, PlayerKind::Spender, /*stuckSeconds=*/1000).ToLine();
    };
    const std::string unhurried = play(1);
    EXPECT_EQ(play(64), unhurried);
}

// At ten frames a second the water's passes after this win take longer than the patience, and still end it.
TEST_F(PlayedGame, IsNotStuckWhileAWonLevelsCascadesRunOn) {
    OpenScene();
    tool::Driver ten(engine(), 10);
    const LevelDesign level = LevelDesign::Parse(tool::RandomLevelText(6));
    EXPECT_EQ(tool::PlayGame(ten, level, 4243, PlayerKind::Best).result, GameRecord::Result::Win);
}

TEST_F(PlayedGame, IsStuckWhenNoMoveCanBeMadeAndTheNextGoesOn) {
    OpenScene();
    Project::onLevelStart.Add([] { ISlotContent::gravityLockers.emplace_back(rule()); });
    const LevelDesign jammed = *LevelAssistant::main->LoadDesign(1);
    EXPECT_EQ(tool::PlayGame(driver_, jammed, 1, PlayerKind::Best).result, GameRecord::Result::Stuck);
    ISlotContent::gravityLockers.clear();
    RunFrames(5);
    EXPECT_NE(PlayLevel(1, 1, PlayerKind::Best).result, GameRecord::Result::Stuck);
}

}  // namespace
}  // namespace lark
