#include "match3/session/flow/level_assistant.h"
#include "support/level_fixture.h"
#include "tool/play/level_game.h"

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

TEST_F(PlayedGame, IsStuckWhenNoMoveCanBeMadeAndTheNextGoesOn) {
    OpenScene();
    const LevelDesign empty = LevelDesign::Parse(TextOf({.rows = "_ _\n_ _"}));
    EXPECT_EQ(tool::PlayGame(driver_, empty, 1, PlayerKind::Best).result, GameRecord::Result::Stuck);
    RunFrames(5);
    EXPECT_NE(PlayLevel(1, 1, PlayerKind::Best).result, GameRecord::Result::Stuck);
}

}  // namespace
}  // namespace lark
