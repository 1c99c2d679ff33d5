/*
 * Drives the rule by which the player draws a path through touching chips of one colour and lets
 * go to play it. Some tests feed cells straight to the rule's stack and release it by hand; others
 * press and move a finger on the screen. The board and the stack are then checked for what was
 * pressed, cleared, spent and scored. The cell lists refer to the shared board, where y = 0 is the
 * bottom row.
 */
#include "match3/session/rules/match_chain_rule.h"

#include "engine/render/camera.h"
#include "match3/pieces/boosters/booster_assistant.h"
#include "match3/session/players/ai_player.h"
#include "match3/session/view/game_camera.h"
#include "profile/current_user.h"
#include "support/board_fixture.h"

namespace lark {
namespace {

/// Seven reds wind from (0, 0) to (4, 2); two more stand alone.
constexpr const char* kRows = R"(
    r y y b r
    b g b g y
    g b y b r
    b g b g r
    r r r r r)";
// Listed in drawing order, since a cell joins the path only from a neighbour at its end.
const std::vector<int2> kLongLine{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}};

class ChainRuleTest : public BoardFixture {
protected:
    void PlayRows(const char* rows = kRows) { PlayPinned({.rows = rows, .rule = "MatchChainRule"}); }

    static MatchChainRule& chain() { return rule().Require<MatchChainRule>(); }

    /// Leaves the finger down. No frame may pass before the release.
    static void Draw(const std::vector<int2>& cells) {
        chain().StartFillingStack();
        for (const int2 cell : cells) chain().AddSlotToStack(At(cell));
    }

    /// With a real finger, which stays down.
    void Hold(const std::vector<int2>& cells) {
        // Goes through the camera, so the press takes the same way from screen to cell as a
        // player's finger.
        const auto screenPoint = [](int2 cell) { return GameCamera::camera->WorldToScreen(At(cell).Center()); };
        driver_.Press(screenPoint(cells.front()));
        for (const int2 cell : cells) driver_.MoveTo(screenPoint(cell), 0.05f);
    }

    static size_t CountPressed() {
        return Slot::all.Where([](const Slot& slot) { return slot.isPressed; }).size();
    }
};

TEST_F(ChainRuleTest, APathTakesOnlyMatchingNeighboursAndCanBeDrawnBack) {
    PlayRows();
    // Of the six cells, (0, 1) is blue and the first (2, 0) is not beside the end, so both are
    // passed over. The last (0, 0) is neither a new cell nor the one before the end. That leaves
    // three.
    Draw({{0, 0}, {0, 1}, {2, 0}, {1, 0}, {2, 0}, {0, 0}});
    EXPECT_EQ(chain().slot_stack.size(), 3);

    // Returning to the cell before the end drops the end: three cells become two, then one. One
    // cell makes no move, so the release costs nothing.
    chain().AddSlotToStack(At({1, 0}));
    chain().AddSlotToStack(At({0, 0}));
    EXPECT_EQ(CountPressed(), 1);

    chain().ReleaseStack();
    EXPECT_EQ(CountPressed(), 0);
    EXPECT_EQ(session().GetMovesCount(), 20);

    At({0, 1}).chip()->colored()->SetColor(ItemColor::Universal);
    // The path starts on the chip of every colour and takes its colour from the first red one.
    Draw({{0, 1}, {0, 0}, {1, 0}});
    EXPECT_EQ(chain().GetStackColor(), ItemColor::Red);
}

TEST_F(ChainRuleTest, AFingerFarAheadIsFollowedOneCellAtATime) {
    PlayRows();
    chain().Control(true, true, false, false, At({0, 0}).Center());
    // The finger is already at (4, 0), but the path grows by its next cell towards it, (1, 0).
    chain().Control(false, true, false, false, At({4, 0}).Center());
    EXPECT_EQ(chain().slot_stack.back()->position, int2(1, 0));

    // No finger is down while the frames run, so the path of two cells is released and played as a
    // move.
    Settle();
    EXPECT_EQ(CountGaps(), 2);
    EXPECT_EQ(session().GetMovesCount(), 19);
}

TEST_F(ChainRuleTest, APathGoesFromItsEndAndEarnsTheBombOfItsShape) {
    PlayRows();
    Draw({kLongLine.begin(), kLongLine.begin() + 5});
    chain().ReleaseStack();
    // Looked at before a frame has passed: the end of the path goes first and the cell before it
    // has yet to follow.
    EXPECT_TRUE(At({4, 0}).chip()->destroying());
    EXPECT_FALSE(At({3, 0}).chip()->destroying());

    Settle();
    // The five cells of the path stay empty, so the bomb stands in some other cell.
    EXPECT_EQ(CountGaps(), 5);
    const AreaRules::Slots bombs = AreaRules::FindBombs();
    ASSERT_EQ(bombs.size(), 1);
    EXPECT_EQ(bombs[0]->chip()->object().name, "HorizontalBomb");
    EXPECT_EQ(bombs[0]->color(), ItemColor::Red);
}

TEST_F(ChainRuleTest, ALongLineClearsItsWholeColourAndIsPraisedOnce) {
    PlayRows();
    Draw(kLongLine);
    // Seven cells are in the path, and the two lone reds are pressed along with them. Drawing back
    // to six cells lets those two go as well, hence 6 and not 8.
    EXPECT_EQ(CountPressed(), 9);
    chain().AddSlotToStack(At({4, 1}));
    EXPECT_EQ(CountPressed(), 6);

    chain().AddSlotToStack(At({4, 2}));
    chain().longLineTrick = 3;
    chain().ReleaseStack();
    Settle();
    EXPECT_EQ(CountGaps(), 9);
    EXPECT_NE(session().ToXml().find(R"(<rule longLineTrick="3")"), std::string::npos);
    const int score = session().score;
    EXPECT_GE(score, 30 + 9);

    // A booster is no move, but the board comes to wait again after it: that must not pay for the line twice.
    for (ScoreBonus& praise : rule().scoreBonus) praise.score = 1000;
    CurrentUser::main().Set(ItemID::magichammer, 1);
    BoosterAssistant& boosters = *BoosterAssistant::main;
    session().mBooster = Content::GetPrefab<IBooster>("MagicHammer");
    boosters.StartSequence(boosters.Run(session().mBooster));
    RunScript("wait 0.6");
    Tap({1, 1});
    ASSERT_TRUE(RunUntil([&] { return !boosters.currentLogic; }));
    Settle();
    EXPECT_GT(session().score, score);
    EXPECT_LT(session().score, score + 1000);
}

TEST_F(ChainRuleTest, APathHeldPastTheEndOfTheClockIsDroppedUnplayed) {
    // The goal of 999 chips cannot be met, so it is the timer that ends play.
    PlayPinned({.rows = kRows, .goals = Collect({999}) + Goal("TimerGoal", "timer", 2), .rule = "MatchChainRule"});
    Hold({{0, 0}, {1, 0}, {2, 0}});
    ASSERT_TRUE(RunUntil([] { return rule().GetMode() != PlayingMode::Wait; }));
    // The path outlasts the end of the clock while the finger is down; it is the release that
    // empties it.
    EXPECT_EQ(chain().slot_stack.size(), 3);
    driver_.Release();
    RunScript("wait 0.5");

    EXPECT_EQ(CountGaps(), 0);
    EXPECT_EQ(session().GetMovesCount(), 20);
    EXPECT_TRUE(chain().slot_stack.empty());
}

TEST_F(ChainRuleTest, AReleaseWithNoMovesLeftSpendsAndClearsNothing) {
    PlayRows();
    Draw(kLongLine);
    // The moves go while the path is already drawn, so the release itself has to find that there
    // are none left.
    session().BurnAllMoves();
    chain().ReleaseStack();

    EXPECT_FALSE(chain().IsFillingStack());
    EXPECT_EQ(CountGaps(), 0);
    EXPECT_EQ(rule().GetMode(), PlayingMode::Wait);
    EXPECT_EQ(AIPlayer::Create(session()), nullptr);
}

}  // namespace
}  // namespace lark
