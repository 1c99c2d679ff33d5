/*
 * Drives the rule by which two neighbouring chips are exchanged to line up three or more, or a
 * square. Boards are given as text, a swap is made by a drag or through the rule, and the tests
 * look at the gaps, the bombs, the score and the moves. Drag returns while things are still
 * moving, for checks made on the way, and Swap is used where the final board counts. Further tests
 * ask the rule directly for its moves, groups and colours.
 */
#include "engine/ui/text.h"
#include "match3/pieces/content/gravity_lock.h"
#include "match3/pieces/effects/score_effect.h"
#include "match3/session/goals/level_goal.h"
#include "support/board_fixture.h"

namespace lark {
namespace {

using SwapRuleTest = BoardFixture;

/// Red goes from (2, 2) to (2, 1) for a line of three; green from (2, 4) to (2, 3) for another.
constexpr const char* kTwoMoves = R"(
    b y g p o
    g g b o y
    y p r b p
    r r o y b
    p o b p y)";

TEST_F(SwapRuleTest, EachShapeLeavesItsBombWhereTheChipWasMoved) {
    // Left is either a picture of the gaps or the name of the bomb expected at (2, 2). Which one
    // it is depends on whether a chip stands there after the match.
    struct Case {
        const char* shape;
        const char* rows;
        const char* left;
    };
    for (const auto& [shape, rows, left] : std::initializer_list<Case>{
             {"three", "b y r p o \n r r g o y \n y p o b p \n o b y p b",
              ". . . . . \n x x x . . \n . . . . . \n . . . . ."},
             {"four across", "b y r p o \n r r g r y \n y p o b p \n o b y p b", "VerticalBomb"},
             {"five across", "b y r p o \n r r g r r \n y p o b p \n o b y p b", "Cake"},
             {"corner", "b y r p o \n r r g o y \n y p r b p \n o b r p b", "SimpleBomb"},
             {"square", "b y r p o \n g r g o y \n y r r b p \n o b y p b", "RocketChip"},
             {"three with a square", "b y r p o \n r r g o y \n y r r b p \n o b y p b", "RocketChip"},
         }) {
        SCOPED_TRACE(shape);
        PlayPinned({.rows = rows});
        // Brings the red chip from (2, 3) down to (2, 2), where it closes a different red shape in
        // each board.
        Drag({2, 3}, {2, 2});
        ASSERT_TRUE(RunUntil([] { return CountGaps() > 0; }));
        EXPECT_EQ(session().GetMovesCount(), 19);

        if (const IChip* bomb = At({2, 2}).chip()) {
            EXPECT_EQ(bomb->object().name, left);
            // A bomb with a colour takes the red of its group; one without must report Unknown.
            EXPECT_EQ(bomb->ColorOrUnknown(), bomb->colored() ? ItemColor::Red : ItemColor::Unknown);
        } else {
            EXPECT_EQ(Gaps(), Rows(left));
        }
    }
}

TEST_F(SwapRuleTest, APopUpShowsWhatTheScoreGainsWhetherOrNotTheGroupLeavesABomb) {
    for (const auto& [shape, rows] : std::initializer_list<std::pair<const char*, const char*>>{
             {"three", "b y r p o \n r r g o y \n y p o b p \n o b y p b"},
             {"four across", "b y r p o \n r r g r y \n y p o b p \n o b y p b"},
             {"five across", "b y r p o \n r r g r r \n y p o b p \n o b y p b"},
             {"corner", "b y r p o \n r r g o y \n y p r b p \n o b r p b"},
         }) {
        SCOPED_TRACE(shape);
        PlayPinned({.rows = rows});
        const int before = session().score;
        // Keeps the pop-ups already counted. The wait looks at the board in every frame, and
        // without this list one pop-up would be added up again and again.
        std::vector<Handle<ScoreEffect>> shown;
        int popUps = 0;
        Drag({2, 3}, {2, 2});
        ASSERT_TRUE(RunUntil([&] {
            for (ScoreEffect& popUp : Alive(ILiveContent::GetAll<ScoreEffect>())) {
                if (std::ranges::count(shown, Handle(popUp)) > 0) continue;
                shown.emplace_back(popUp);
                popUps += std::stoi(popUp.label->text);
            }
            // The gaps show that the match has been played, and the free lock that its destruction
            // is over.
            return CountGaps() > 0 && !GravityLock::IsHeld();
        }));
        EXPECT_EQ(shown.size(), 1u);
        EXPECT_GE(popUps, 3);
        EXPECT_EQ(session().score - before, popUps);
    }
}

TEST_F(SwapRuleTest, ASwapThatMakesNothingGoesBackAndCostsNothing) {
    Play({.rows = kTwoMoves});

    Swap({0, 0}, {1, 0});
    // The second cell lies off the board, which must be as harmless as a swap that matches
    // nothing.
    Swap({0, 0}, {-1, 0});
    EXPECT_EQ(Picture(), Rows(kTwoMoves));
    EXPECT_EQ(session().GetMovesCount(), 20);
    EXPECT_EQ(At({0, 0}).chip()->transform().position, Vec2(0));
    EXPECT_FALSE(IChip::IsAnyFalling());
}

TEST_F(SwapRuleTest, ThePlayerMaySwapWhileOtherChipsFallUnlessTheRuleForbidsIt) {
    for (const bool onlyInWaitMode : {false, true}) {
        // The column of holes splits the board, so what happens on the right leaves the chips on
        // the left where they are.
        Play({.rows = "b y g # p o y \n g g b # o y p \n y p o # b p r \n o b y # r r o"});
        swapRule().swapOnlyInWaitMode = onlyInWaitMode;
        // Red completes the bottom row on the right. Its three gaps start the fall during which
        // the second swap is tried.
        Drag({6, 1}, {6, 0});
        ASSERT_TRUE(RunUntil([] { return rule().GetMode() == PlayingMode::Gravity; }));
        // Green would line up at y = 2. If the swap is allowed, there are three more gaps and one
        // more move spent: 6 and 18 instead of 3 and 19.
        Swap({2, 3}, {2, 2});
        EXPECT_EQ(CountGaps(), onlyInWaitMode ? 3 : 6);
        EXPECT_EQ(session().GetMovesCount(), onlyInWaitMode ? 19 : 18);
    }
}

TEST_F(SwapRuleTest, ASwapIsCalledOffWhenOneOfItsChipsIsDestroyedOnTheWay) {
    PlayPinned({.rows = kTwoMoves});
    swapRule().SwapByPlayer(At({2, 2}), Side::Bottom);
    // Long enough for the two chips to be on their way, and too short for the swap to have ended.
    RunFrames(3);
    At({2, 1}).Hit();
    Settle();
    // The one gap is the chip that was hit. The red one is back in its own cell without having
    // matched the two reds at y = 1, and no move is charged.
    EXPECT_EQ(CountGaps(), 1);
    EXPECT_EQ(At({2, 2}).color(), ItemColor::Red);
    EXPECT_EQ(At({2, 2}).chip()->transform().position, Vec2(0));
    EXPECT_EQ(session().GetMovesCount(), 20);
}

TEST_F(SwapRuleTest, OnlyInteractiveCellsCanBeSwapped) {
    PlayPinned({.rows = kTwoMoves});
    Slot::interactive = {{2, 2}, {2, 1}};
    // This swap would line up three greens, so the absence of gaps is due to the cells not being
    // interactive.
    Swap({2, 4}, {2, 3});
    EXPECT_EQ(CountGaps(), 0);
    Swap({2, 2}, {2, 1});
    EXPECT_EQ(CountGaps(), 3);
}

TEST_F(SwapRuleTest, AChipMovesIntoAGapOnlyWhereTheRuleAllowsIt) {
    PlayPinned({.rows = "b y g p o \n g g b o y \n y p r b p \n r r _ y b"});
    Swap({2, 1}, {2, 0});
    EXPECT_EQ(CountGaps(), 1);
    swapRule().oneChipsSwaps = true;
    Swap({2, 1}, {2, 0});
    // Red has moved into the gap at (2, 0) and matched the two beside it. The three cleared cells
    // and the one it came from make four.
    EXPECT_EQ(CountGaps(), 4);
}

TEST_F(SwapRuleTest, MovesAreListedWithTheirWorthAndTheBoardIsLeftAlone) {
    const std::string rows = Rows("Hb Vy g p \n o p r b \n r r g r \n p o b y");
    Play({.rows = rows});

    // A mix is worth the most, though its two chips make no group to count.
    std::vector<std::tuple<int2, int2, int, int>> listed;
    for (const auto& move : swapRule().FindMoves()) {
        listed.emplace_back(move.from, move.to, move.potencial, move.solution.count);
    }
    // Moving (2, 1) to the right brings in one red for a line of three; moving it up brings one
    // down for a line of four. The mix of the two bombs is worth 1000 with a count of 0.
    const decltype(listed) expected{{{2, 1}, {3, 1}, 3, 3}, {{0, 3}, {1, 3}, 1000, 0}, {{2, 1}, {2, 2}, 4, 4}};
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(Picture(), rows);

    // The chips are exchanged for the look and back: each ends in its own cell, where it stood, to the last bit.
    swapRule().oneChipsSwaps = true;
    Play({.rows = "b y g p o \n g g b o y \n y p r b p \n r r _ y b"});
    // An uneven offset, so that a chip put back in the middle of its cell would be noticed.
    At({0, 0}).chip()->transform().position = {0.3f, 0.7f};
    const auto places = [] {
        std::vector<std::tuple<int2, const Object*, float, float>> each;
        for (const Slot& slot : Slot::allActive) {
            if (const IChip* chip = slot.chip()) {
                const Vec2 local = chip->transform().position;
                each.emplace_back(chip->slot->position, chip->object().parent(), local.x, local.y);
            }
        }
        return each;
    };
    const auto before = places();
    EXPECT_FALSE(swapRule().FindMoves().empty());
    EXPECT_EQ(places(), before);
}

TEST_F(SwapRuleTest, AUniversalChipTakesTheColourThatMakesTheGreatestGroup) {
    PlayPinned({.rows = "b y g p o \n r r b r o \n y p g b p \n o b y p b"});
    At({2, 2}).chip()->Repaint(ItemColor::Universal);
    // Green would give a group of three down the column, red one of four along the row, so red is
    // chosen. The chip itself is not repainted by the question.
    const std::optional<Solution> group = swapRule().MatchAnaliz(At({2, 2}));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->color, ItemColor::Red);
    EXPECT_EQ(group->count, 4);
    EXPECT_EQ(At({2, 2}).color(), ItemColor::Universal);
}

TEST_F(SwapRuleTest, ANewBombOutlivesTheBlastOfItsOwnMatch) {
    PlayPinned({.rows = "b y r p o \n Hr r g r y \n y p o b p \n o b y p b"});
    // The red bomb at (0, 2) belongs to the line of four and blasts the whole row, including the
    // yellow chip at (4, 2). The new bomb at (2, 2) is the one thing left standing in it.
    Swap({2, 3}, {2, 2});
    EXPECT_EQ(Gaps(), Rows(". . . . . \n x x . x x \n . . . . . \n . . . . ."));
    EXPECT_TRUE(At({2, 2}).chip()->bomb());
}

TEST_F(SwapRuleTest, TheChipThatMakesWayForANewBombIsCollectedOnce) {
    PlayPinned({.rows = "b y r p o \n r r g r y \n y p o b p \n o b y p b", .goals = Collect({10})});
    Swap({2, 3}, {2, 2});
    EXPECT_TRUE(At({2, 2}).chip()->bomb());
    // Four chips of the ten asked for. Counting the one under the bomb twice would give 0.5.
    EXPECT_FLOAT_EQ(session().goals[0]->GoalProgress(), 0.4f);
}

TEST_F(SwapRuleTest, AGroupOfBombsGathersOnlyAsASquareAndLeavesNoBomb) {
    PlayPinned({.rows = "b g o p \n Hr Hr o y \n y Hr b p \n Hr o y g"});
    // Lets through pieces that are not bombs, and so none of this group.
    const auto plain = [](const ISlotContent& piece) { return !piece.bomb(); };
    Solution group;
    for (const int2 cell : {int2{0, 2}, {1, 2}, {1, 1}, {0, 0}}) group.contents.emplace_back(At(cell).chip());
    group.count = 4;
    group.x = 1;
    group.y = 2;
    group.horizontal = true;
    // With no piece passing the filter a line has no cell to gather in. A square, further down,
    // still gets one from among its own pieces, so a caller must be ready for null only in the
    // first case.
    EXPECT_EQ(group.GetCenteredSlot(plain), nullptr);
    EXPECT_EQ(group.GetCenteredSlot(), &At({1, 1}));
    group.horizontal = false;
    group.square = true;
    EXPECT_EQ(group.GetCenteredSlot(), &At({1, 2}));
    const Slot* gathering = group.GetCenteredSlot(plain);
    ASSERT_NE(gathering, nullptr);
    EXPECT_EQ(std::ranges::count_if(group.contents,
                                    [&](Handle<ISlotContent> piece) { return piece->slot.get() == gathering; }),
              1);

    // The fourth bomb closes a square of them.
    Swap({0, 0}, {0, 1});
    // A square of plain chips leaves a RocketChip. This one leaves none, and the blasts of its
    // bombs clear more than its own four cells.
    EXPECT_EQ(ILiveContent::Count<IChip>([](IChip& chip) { return chip.object().name == "RocketChip"; }), 0);
    EXPECT_GT(CountGaps(), 4);
}

TEST_F(SwapRuleTest, ATapSetsOffOneBombAndThenRests) {
    PlayPinned({.rows = "Hb y g p o \n g g b o y \n y p r b p \n r r o y Hb"});
    // There is a plain chip here, so this tap sets nothing off and does not hold up the next one.
    Tap({1, 1});
    Tap({0, 3});
    // Comes right after the tap on the first bomb and is ignored: one row of five is cleared for
    // one move.
    Tap({4, 0});
    Settle();
    EXPECT_EQ(CountGaps(), 5);
    EXPECT_EQ(session().GetMovesCount(), 19);

    // Lets the rest after a tap run out, so that a tap is taken again.
    RunSeconds(1.5f);
    Tap({-1, 0});
    Settle();
    EXPECT_EQ(CountGaps(), 5) << "a tap beside the board must not repeat the last one";
    Tap({4, 0});
    Settle();
    EXPECT_EQ(CountGaps(), 10);
}

TEST_F(SwapRuleTest, AHintComesAfterAWhileAndGoesWithTheNextSwap) {
    const auto countFlashing = [] {
        return ILiveContent::Count<IChip>([](const IChip& chip) { return chip.IsAnimating("Flashing"); });
    };
    PlayPinned({.rows = kTwoMoves});
    EXPECT_EQ(countFlashing(), 0);
    // The first check found nothing flashing; after the delay at least the three chips of a
    // possible match do.
    RunSeconds(swapRule().hint_delay);
    EXPECT_GE(countFlashing(), 3);

    session().settings.showHints = false;
    Swap({2, 2}, {2, 1});
    // Twice the delay, so that a hint that was merely late would still be caught.
    RunSeconds(2 * swapRule().hint_delay);
    EXPECT_EQ(countFlashing(), 0);
    // Hints turned on again wait for the next Wait.
    session().settings.showHints = true;
    RunSeconds(2 * swapRule().hint_delay);
    EXPECT_EQ(countFlashing(), 0);
}

TEST_F(SwapRuleTest, NewBoardsAvoidColoursThatWouldMatch) {
    using enum ItemColor;
    using Type = LevelRule::GenerationType;
    Play({.rows = kTwoMoves});
    const LevelRule::NearColors nears{{Side::Left, Red}, {Side::Right, Red}, {Side::Top, Green}, {Side::TopLeft, Blue}};

    // Red has a neighbour of its colour on both sides and green has one above, so both are
    // refused. Blue touches at a corner only, which makes no line.
    EXPECT_EQ(rule().ColorGeneration({Red, Green, Blue}, nears, Type::EvenFinal), LevelRule::Colors{Blue});
    // Here one neighbour above does not rule green out. The question is put twenty times, as a
    // single answer could be right by chance.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(rule().ColorGeneration({Red, Green}, nears, Type::EvenSlots), LevelRule::Colors{Green});
    }
    // Red would match, but there is nothing else to choose from, and the answer must not be empty.
    EXPECT_EQ(rule().ColorGeneration({Red}, nears, Type::OddSlots), LevelRule::Colors{Red});
}

}  // namespace
}  // namespace lark
