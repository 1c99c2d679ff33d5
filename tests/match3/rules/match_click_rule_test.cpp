/*
 * Drives the rule by which a tap clears an area of touching chips of one colour or sets off a
 * bomb. The tests tap cells of pinned boards, let them settle and compare the gaps, the bomb left
 * behind and the moves spent. Others ask the rule for its areas and moves, let the auto-player
 * work, or have a level design checked. Where a board has to be free of areas, no two neighbours
 * in its text are alike.
 */
#include "match3/session/rules/match_click_rule.h"

#include "app/pages/question.h"
#include "engine/render/sprite_renderer.h"
#include "match3/pieces/visuals/sprite_helper.h"
#include "match3/session/goals/level_goal.h"
#include "match3/session/level/level_check.h"
#include "match3/session/players/ai_player.h"
#include "support/board_fixture.h"

namespace lark {
namespace {

class ClickRuleTest : public BoardFixture {
protected:
    void PlayRows(const char* rows) { PlayPinned({.rows = rows, .rule = "MatchClickRule"}); }

    void TapAndSettle(int2 cell) {
        Tap(cell);
        Settle();
    }

    // Looks for a marker among the children of the cell's object. A cell without a marker, or a
    // marker without a renderer, counts as not showing the sprite.
    static bool ShowsMarker(int2 cell, Sprite sprite) {
        const auto* marker = At(cell).object().GetInChildren<SpriteHelper>();
        return marker && marker->renderer && marker->renderer->GetTexture("_Tex") == sprite;
    }
};

TEST_F(ClickRuleTest, AnAreaIsMarkedWithTheBombThatItLeavesUnderTheFinger) {
    // The row is an index into the rule's combinations, whose helper sprite marks the area before
    // the tap. The gaps are one fewer than the red chips, because the bomb stands in the tapped
    // cell: seven reds leave six gaps, and ten leave nine.
    struct Case {
        const char* rows;
        const char* bomb;
        size_t row;
        int gaps;
    };
    for (const auto& [rows, bomb, row, gaps] : std::initializer_list<Case>{
             {"y y b g b \n b g y b g \n g b g y b \n b g b g y \n r r r r r", "GrayHorizontalBomb", 2, 4},
             {"r y y g b \n r g b y g \n r b g b y \n r g b y b \n r b y g y", "GrayVerticalBomb", 3, 4},
             {"y y b g b \n b g y b g \n r b g y b \n r g b g y \n r r r r r", "GrayBomb", 1, 6},
             {"y y b g b \n b g y b g \n g b g y b \n r r r r r \n r r r r r", "GrayCake", 0, 9},
         }) {
        SCOPED_TRACE(bomb);
        PlayRows(rows);
        const Sprite marker = rule().Require<MatchClickRule>().combinations[row].helper;
        EXPECT_TRUE(ShowsMarker({0, 0}, marker));
        // This cell is yellow in all four boards and outside the red area.
        EXPECT_FALSE(ShowsMarker({1, 4}, marker));

        TapAndSettle({0, 0});
        ASSERT_TRUE(At({0, 0}).chip());
        EXPECT_EQ(At({0, 0}).chip()->object().name, bomb);
        EXPECT_EQ(CountGaps(), gaps);
        EXPECT_EQ(session().GetMovesCount(), 19);
        // Every red chip of the area is collected once, the one under the bomb too.
        EXPECT_NEAR(session().goals[0]->GoalProgress() * 999, gaps + 1, 1e-3);
    }
}

TEST_F(ClickRuleTest, OnlyATapThatClearsSomethingCostsAMove) {
    PlayRows("y y b g \n b g r b \n g r g y \n r r b b");

    // The red chip here has no red neighbour, so there is no area to clear.
    TapAndSettle({2, 2});
    Slot::interactive = {{0, 0}, {2, 0}};
    // Two yellows do lie here, but the cell is not among the interactive ones, so the tap does
    // nothing.
    TapAndSettle({0, 3});
    EXPECT_EQ(session().GetMovesCount(), 20);

    // The second tap comes while the first area is being cleared and is ignored, so the blue pair
    // stays. The red at (1, 1) goes with its area though it is not interactive itself: the limit
    // is on the tapped cell.
    Tap({0, 0});
    TapAndSettle({2, 0});
    EXPECT_EQ(session().GetMovesCount(), 19);
    EXPECT_EQ(Gaps(), Rows(". . . . \n . . . . \n . x . . \n x x . ."));
}

TEST_F(ClickRuleTest, AChipOfEveryColourJoinsTheAreasOnItsSides) {
    PlayRows("y y g y \n g p y g \n y g p y \n r r g b");
    At({2, 0}).chip()->colored()->SetColor(ItemColor::Universal);

    // From the two reds the area reaches the universal chip at (2, 0), and through it the blue at
    // (3, 0) and the purple at (2, 1): five in all.
    EXPECT_EQ(MatchClickRule::Matcher({}, At({0, 0})).size(), 5);
}

TEST_F(ClickRuleTest, ATappedBombGoesOffAloneOrWithItsStrongestNeighbour) {
    PlayRows("y y b g b \n b g y b g \n g b TH y b \n b g b g y \n r y r b r");
    TapAndSettle({2, 2});
    EXPECT_EQ(Gaps(), Rows(". . . . . \n . . . . . \n x x x x x \n . . . . . \n . . . . ."));
    EXPECT_EQ(session().GetMovesCount(), 19);

    PlayRows("y y b g b \n b g y b g \n g b g y b \n b TB TB TV y \n r y r b b");
    // The tapped bomb has a neighbour on either side, another TB and a TV, and it is the TB that
    // it goes off with.
    const Handle<IChip> partner = At({1, 1}).chip();
    const Handle<IChip> other = At({3, 1}).chip();
    Tap({2, 1});
    ASSERT_TRUE(RunUntil([&] { return !partner; }));
    // Asked before the board settles, since the blast may yet reach this bomb too.
    EXPECT_TRUE(other);
    Settle();
    EXPECT_EQ(session().GetMovesCount(), 19);
}

TEST_F(ClickRuleTest, ATappedCakeStrikesEveryCellOfItsOwnColour) {
    PlayRows("y y b g b \n b g y b g \n g b TKg y b \n b g b g y \n r y r b r");
    TapAndSettle({2, 2});
    // The green chips go from wherever they stand, together with the cake's own cell at (2, 2).
    EXPECT_EQ(Gaps(), Rows(". . . x . \n . x . . x \n x . x . . \n . x . x . \n . . . . ."));
}

// The auto-player taps areas only: the bomb is left to whoever tests the level.
TEST_F(ClickRuleTest, ABombIsAMoveButThePlayerTapsAreasOnly) {
    PlayRows("y r b g \n b g y b \n g b TH y \n b g b g");
    // No two neighbours match on this board, so the bomb is the one thing that can make this true.
    EXPECT_TRUE(rule().IsThereAnyMoves());

    const std::unique_ptr<AIPlayer> player = AIPlayer::Create(session());
    rule().StartSequence(player->Work(session()));
    ASSERT_TRUE(RunUntil(Question::IsOpen));
    RunScript("tap Answer0");
    RunSeconds(2);
    // The player has had two seconds to act and has spent nothing.
    EXPECT_EQ(session().GetMovesCount(), 20);
}

// A bomb in a row that is not yet in play, or under ice, is out of reach. Counted as a move, it left a board with
// nothing to tap waiting for ever; not counted, the board is shuffled into one that has an area.
TEST_F(ClickRuleTest, ABombOutOfReachIsNoMove) {
    PlayPinned({.rows = "TH p o y \n y r b g \n b g y b \n g b p y \n b g b g", .rule = "MatchClickRule", .height = 4});
    ASSERT_FALSE(At({0, 4}).isActiveSlot);
    ASSERT_TRUE(At({0, 4}).chip() && At({0, 4}).chip()->bomb());
    // The rows in play have no two like neighbours as written, so a move found here comes from the
    // shuffle.
    EXPECT_FALSE(MatchClickRule::FindMoves().empty());

    PlayRows("TH+IC p o y \n y r b g \n b g y b \n g b p y");
    // The shuffle has left the bomb in its cell with the ice still on it, so it is not what
    // FindMoves counts.
    ASSERT_TRUE(At({0, 3}).chip() && At({0, 3}).chip()->bomb() && At({0, 3}).block);
    EXPECT_FALSE(MatchClickRule::FindMoves().empty());
}

// A gray bomb is made for the click rule: under another, check names it, and the game plays it all the same.
TEST_F(ClickRuleTest, GrayBombsUnderAnotherRuleAreNamedAndPlayed) {
    OpenScene();
    const auto design = LevelDesign::Parse(TextOf({.rows = ". . . . \n . TB . . \n . . . . \n . . . ."}));
    EXPECT_THAT(FindProblems(design),
                testing::Contains(
                    testing::AllOf(testing::Field(&LevelProblem::reason, testing::HasSubstr("does not suit its rule")),
                                   testing::Field(&LevelProblem::isFatal, false))));
    EXPECT_NO_THROW(RequirePlayable(design));
}

}  // namespace
}  // namespace lark
