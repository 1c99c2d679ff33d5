/*
 * Sets up boards with stones, buckets, lava, dynamite, ingredients and buoys, and checks how they
 * act when hit and when a move is spent. Most tests spend a move directly instead of finding a
 * swap, then let the board settle and count the pieces or read the saved session. Some pieces act
 * by themselves after a move, so the number of moves spent matters to the counts expected.
 */
#include <gmock/gmock.h>

#include "match3/pieces/chips/dynamite.h"
#include "match3/pieces/chips/ingredient_chip.h"
#include "match3/pieces/chips/lava_chip.h"
#include "match3/pieces/chips/life_buoy_chip.h"
#include "match3/pieces/chips/paint_bucket.h"
#include "match3/pieces/content/gravity_lock.h"
#include "match3/pieces/effects/strike_effect.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/goals/flood_goal.h"
#include "match3/session/goals/ingredients_goal.h"
#include "profile/current_user.h"
#include "support/board_fixture.h"

namespace lark {
namespace {

using testing::HasSubstr;

class SpecialChips : public BoardFixture {
protected:
    /// Above a board, this row keeps it from being shuffled for want of a move.
    static std::string Under(std::string_view rows) { return "p p o p o \n" + std::string(rows); }

    // Has the effect of a move without a swap: the count of moves drops, the match date goes on,
    // and the pieces that act after a move get their turn. The date matters to dynamite, which
    // ignores a hit of the match it was born in.
    void SpendMove() {
        session().BurnMove();
        ++rule().matchDate;
        Settle();
    }

    template <class Chip>
    static int Count() {
        return ILiveContent::Count<Chip>();
    }
};

TEST_F(SpecialChips, AMatchBreaksTheBareStonesBesideItAndNoOthers) {
    PlayPinned({.rows = Under(R"(b  ST    y  g  b
                                 y  ST    g  ST y
                                 r  r     b  r  g
                                 ST ST+BU y  g  b)")});
    // Red comes to (2, 1) and completes the line from (0, 1). The stones at (1, 2) and (0, 0)
    // touch that line and break. The one at (1, 0) is covered, (1, 3) is too far, and (3, 2) is
    // beside the swapped chip but not the match.
    Swap({3, 1}, {2, 1});
    EXPECT_EQ(Gaps(), Rows(R"(. . . . .
                              . . . . .
                              . x . . .
                              x x x . .
                              x . . . .)"));
}

TEST_F(SpecialChips, ABlastBesideAStoneOrABucketSparesIt) {
    PlayPinned({.rows = Under("b ST y PB b \n y g Hr b y")});
    // The bomb clears the bottom row, right under the stone and the bucket. The bucket may paint
    // another chip after this move, so its count has only a lower bound.
    Tap({2, 0});
    Settle();
    EXPECT_EQ(Count<StoneChip>(), 1);
    EXPECT_GE(Count<PaintBucket>(), 1);
}

TEST_F(SpecialChips, LavaAndPaintSpreadExceptAfterAMoveThatBrokeSome) {
    for (const std::string symbol : {"LV", "PB"}) {
        SCOPED_TRACE(symbol);
        PlayPinned({.rows = Under("b y g b y \n y g b y g \n g b y g b \n" + symbol + " g b y " + symbol)});
        // One more piece a move, not one for each source: two become three. The hit then leaves
        // two, the move after it adds none, and the next one adds one again.
        SpendMove();
        EXPECT_EQ(Count<LavaChip>() + Count<PaintBucket>(), 3);
        At({0, 0}).Hit();
        SpendMove();
        EXPECT_EQ(Count<LavaChip>() + Count<PaintBucket>(), 2);
        SpendMove();
        EXPECT_EQ(Count<LavaChip>() + Count<PaintBucket>(), 3);
    }
}

TEST_F(SpecialChips, WhatLavaMeltsIsNotCollected) {
    // Both neighbours of the lava, (0, 1) and (1, 0), are red, so whichever it melts is of the
    // colour that the goal asks for.
    PlayPinned({.rows = Under("r y g b y \n LV r b y g"), .goals = Collect({1})});
    SpendMove();
    EXPECT_EQ(Count<LavaChip>(), 2);
    EXPECT_FALSE(session().IsCompleteTarget());
}

TEST_F(SpecialChips, LavaMixedWithABombBlastsItsNeighboursAndRainsDown) {
    PlayPinned({.rows = Under("b y g b y \n y g b y g \n g b y g b \n LV Br b y g")});
    Drag({1, 0}, {0, 0});
    // The lock is awaited first, because a wait for its release alone would end before the mix had
    // begun.
    ASSERT_TRUE(RunUntil(GravityLock::IsHeld));
    ASSERT_TRUE(RunUntil([] { return !GravityLock::IsHeld(); }));
    EXPECT_EQ(CountGaps(), 4);
    EXPECT_THAT(Count<LavaChip>(), testing::AllOf(testing::Ge(3), testing::Le(8)));
}

// A chip that is already going has been counted: a gob that replaced it would have it counted again.
TEST_F(SpecialChips, ALavaGobLeavesAChipThatIsGoing) {
    PlayPinned({.rows = Under("b y g b y \n y g b y g \n g b y g b \n LV Br b y g")});
    std::vector<Entity::Id> announced;
    Project::onSlotContentPrepareToDestroy.Add([&](ISlotContent& going) { announced.push_back(going.entityId()); });
    Drag({1, 0}, {0, 0});
    // Without a gob in flight the wait below could end at once, as it looks for a board with no
    // gobs and no lock.
    ASSERT_TRUE(RunUntil([] { return ILiveContent::Contains<StrikeEffect>(); }));
    // Each chip that a gob is about to come down on is set going just before.
    int broken = 0;
    // Runs in every frame of the wait and hits chips as it looks. A chip is hit when a gob is
    // within 0.2 of its cell, unless it is lava or already going.
    const auto breakTargets = [&] {
        for (const StrikeEffect& gob : Alive(ILiveContent::GetAll<StrikeEffect>())) {
            Slot* cell = gob.target ? gob.target->Get<Slot>() : nullptr;
            if (!cell || Distance(gob.transform().WorldPosition(), cell->transform().WorldPosition()) > 0.2f) continue;
            if (const IChip* chip = cell->chip(); chip && !chip->destroying() && !chip->Is<LavaChip>()) {
                cell->Hit();
                ++broken;
            }
        }
        return !ILiveContent::Contains<StrikeEffect>() && !GravityLock::IsHeld();
    };
    ASSERT_TRUE(RunUntil(breakTargets));
    // Makes sure that the case came up at all; with no chip broken, the counts below would prove
    // nothing.
    EXPECT_GT(broken, 0);
    Project::ClearDelegates();
    for (const Entity::Id id : announced) EXPECT_EQ(std::ranges::count(announced, id), 1);
}

TEST_F(SpecialChips, DynamiteCountsDownWarnsAndIsPutOutByAnyHit) {
    PlayPinned({.rows = Under("DYr5 y g b y")});
    const Handle dynamite(At({0, 0}).chip()->As<Dynamite>());
    // The count goes from 5 to 4 without a warning, and to 3 with one. The third move comes after
    // the hit, so 17 of the 20 moves are left and the score is the chip's single point.
    SpendMove();
    EXPECT_THAT(session().ToXml(), HasSubstr(R"(<Dynamite color="0" layer="4")"));
    EXPECT_FALSE(dynamite->warningObject->IsActive());
    SpendMove();
    EXPECT_TRUE(dynamite->warningObject->IsActive());

    At({0, 0}).Hit(HitContext(HitReason::BombExplosion));
    SpendMove();
    EXPECT_FALSE(dynamite);
    EXPECT_EQ(session().score, 1);
    EXPECT_EQ(session().GetMovesCount(), 17);
}

TEST_F(SpecialChips, AHitThatADynamiteIgnoresLeavesItsCountAndTheMoves) {
    PlayPinned({.rows = Under("DYr5 y g b y")});
    Dynamite& dynamite = At({0, 0}).chip()->Require<Dynamite>();
    dynamite.birthDate = rule().matchDate;  // Born of this same match.
    EXPECT_EQ(At({0, 0}).Hit(HitContext(HitReason::BombExplosion)), 0);
    EXPECT_EQ(dynamite.layer, 5);
    // The match date moves on here, so the dynamite is no longer new and counts down from 5 to 4.
    SpendMove();
    EXPECT_EQ(dynamite.layer, 4);
    EXPECT_EQ(session().GetMovesCount(), 19);
}

TEST_F(SpecialChips, OnlyTheExpiredDynamiteGoesOffAndABurntFuseTakesNoBoughtMoves) {
    for (const int moves : {1, 9}) {
        SCOPED_TRACE(moves);
        PlayPinned({.rows = Under("DYr3 y g b DYg1"), .moves = moves});
        CurrentUser::main().Set(ItemID::coin, 10);
        // The green dynamite reaches 0 and goes off, taking whatever moves remain. The red one is
        // left on the board with its count at 0, whether there was one move or nine.
        SpendMove();
        EXPECT_EQ(session().GetMovesCount(), 0);
        ASSERT_EQ(Count<Dynamite>(), 1);
        EXPECT_EQ(At({0, 0}).chip()->Require<Dynamite>().layer, 0);

        // The answer takes the coins and adds five moves, of which the next SpendMove leaves four.
        // The burnt fuse at (0, 0) must neither go off nor take them.
        RunScript("tap Answer0");
        Settle();
        SpendMove();
        EXPECT_EQ(session().GetMovesCount(), 4);
        EXPECT_EQ(Count<Dynamite>(), 1);
    }
}

TEST_F(SpecialChips, TheMovesABurntFuseTakesBringTheBoardNoTurnsOfItsOwn) {
    PlayPinned({.rows = Under("b y g b y \n y g b y g \n g b y g b \n PB g b y DYr1"), .moves = 9});
    SpendMove();
    EXPECT_EQ(session().GetMovesCount(), 0);
    // One turn for the move that was made, none for the eight that burnt.
    EXPECT_EQ(Count<PaintBucket>(), 2);
}

TEST_F(SpecialChips, NoFuseBurnsWhileTheBonusSpendsTheMovesOfAWonLevel) {
    PlayPinned({.rows = Under("DYr1 y g b y"), .moves = 5});
    // Marks the level as won by hand. Otherwise the fuse of 1 would run out on this move and take
    // the four moves that are left.
    rule().targetIsReached = true;
    SpendMove();
    EXPECT_EQ(session().GetMovesCount(), 4);
    ASSERT_EQ(Count<Dynamite>(), 1);
    EXPECT_EQ(At({0, 0}).chip()->Require<Dynamite>().layer, 1);
}

TEST_F(SpecialChips, IngredientsShrugOffHitsAndLeaveByAHolderOneAfterAnother) {
    Play({.rows = Under("IN y g b IN \n IN g b y g \n r+HD b y g b"), .goals = Goal("IngredientBig", "target", 3)});
    EXPECT_EQ(At({0, 1}).Hit(), 0);
    // With the red chip gone, the two ingredients above it come down to the holder in turn. The
    // third stays in column 4, which has no holder, so the target falls from 3 to 1.
    At({0, 0}).Hit();
    SpendMove();
    EXPECT_EQ(Count<IngredientChip>(), 1);
    EXPECT_THAT(session().ToXml(), HasSubstr(R"(<IngredientBig target="1")"));
    EXPECT_FLOAT_EQ(session().GetGoalCompletition(), 2.f / 3);
}

TEST_F(SpecialChips, AnIngredientOnAHolderOutOfPlayHoldsNothingUp) {
    Play({.rows = Under("b y g b y \n y g b y g \n g b y g b \n IN+HD g b y g"),
          .goals = Goal("IngredientBig", "target", 1),
          .height = 4});
    // Settling is part of the check: the board must come to rest with the ingredient still on its
    // holder.
    SpendMove();
    EXPECT_EQ(Count<IngredientChip>(), 1);
}

TEST_F(SpecialChips, GeneratorsKeepNoMoreIngredientsOnTheBoardThanTheGoalAllows) {
    Play(
        {.rows = "b+GIN y+GIN g+GIN b+GIN y+GIN \n" + Under("g b y g b+HD"),
         .goals =
             R"(<goal type="IngredientsGoal"><param name="target" value="5"/><param name="active" value="2"/></goal>)"});
    for (int round = 0; round < 4; ++round) {
        // Makes room under four generators in each round. Column 4 is left alone, as it has the
        // holder through which an ingredient could leave and make way for another.
        for (int x = 0; x < 4; ++x) At({x, 2}).Hit();
        SpendMove();
    }
    EXPECT_EQ(Count<IngredientChip>(), 2);
}

TEST_F(SpecialChips, ABuoyRaisesTheFloodAndTheLastOneBringsTwoMore) {
    Play({.rows = Under("b y g b r \n y g b y g \n g _ y g LBb \n b r g b y"), .goals = Goal("FloodGoal", "count", 3)});
    EXPECT_EQ(At({1, 1}).color(), ItemColor::Red) << "it has floated up";

    // In the flood chips rise instead of falling: the one from (4, 0) fills the gap that the buoy
    // leaves, and its own cell ends up empty.
    At({4, 1}).Hit();
    SpendMove();
    EXPECT_THAT(session().ToXml(), HasSubstr(R"(<FloodGoal count="4")"));
    EXPECT_EQ(Count<LifeBuoyChip>(), 2);
    EXPECT_TRUE(At({4, 0}).IsEmpty());
}

TEST_F(SpecialChips, ABuoyBroughtInTakesOneOfTheLevelsColoursNotTheReplacedChips) {
    Play({.rows = Under("b y g b r \n y g b y g \n g r y g LBb \n b r g b y"), .goals = Goal("FloodGoal", "count", 3)});
    // With every colour of the mask turned to green, green is the one outcome possible. The chip
    // replaced at (1, 3) is yellow, so a colour taken from it would show.
    for (auto& [color, shown] : session().colorMask) shown = ItemColor::Green;

    ISlotContent* buoy = FieldAssistant::main->Add<LifeBuoyChip>(int2{1, 3});
    ASSERT_NE(buoy, nullptr);
    EXPECT_EQ(buoy->Require<LifeBuoyChip>().color(), ItemColor::Green);
}

TEST_F(SpecialChips, AHoleAtTheSurfaceOfTheFloodLetsTheBoardRest) {
    Play({.rows = "b p p o p \n # y g b y \n # g b y g \n _ b y g b", .goals = Goal("FloodGoal", "count", 2)});
    // No move is made, so this is where the starting board came to rest: the blue chip, alone in
    // its column, has passed both holes to the empty cell at the bottom.
    EXPECT_EQ(At({0, 0}).color(), ItemColor::Blue);
}

}  // namespace
}  // namespace lark
