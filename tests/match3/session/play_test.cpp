#include "match3/pieces/content/slot_content.h"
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

TEST_F(PlayedGame, DrawsTheSameFusesAloneOrAfterOthers) {
    OpenScene();
    const LevelDesign level = LevelDesign::Parse(
        TextOf({.rows = "DY . . . . \n . . . . . \n . . . . . \n . . . . . \n . . . . .", .generators = true}));
    const std::string first = tool::PlayGame(driver_, level, 2, PlayerKind::Best).ToLine();
    for (int again = 0; again < 3; ++again)
        EXPECT_EQ(tool::PlayGame(driver_, level, 2, PlayerKind::Best).ToLine(), first);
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
