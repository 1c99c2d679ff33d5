/*
 * Plays small fixed boards on which bombs are tapped, hit or swapped, lets the blast run out, and
 * compares the emptied cells with a drawn picture. `PlayWith` puts two given cells side by side in
 * the middle of a seven by seven board, so the shape tests differ in their bombs and picture
 * alone. In a picture `x` is an emptied cell and `#` a hole. Cells count from the bottom left, so
 * the last row written is row 0. The later tests look at what a blast leaves behind: effects,
 * gravity locks and the slots that rockets claim.
 */
#include <fmt/format.h>

#include "match3/pieces/bombs/cross_bomb.h"
#include "match3/pieces/bombs/rocket_chip.h"
#include "match3/pieces/chips/simple_chip.h"
#include "match3/pieces/content/gravity_lock.h"
#include "match3/pieces/effects/effect.h"
#include "match3/pieces/mixes/big_explosion_mix.h"
#include "platform/store.h"
#include "support/board_fixture.h"

namespace lark {
namespace {

class BombsTest : public BoardFixture {
protected:
    // `kMiddle` is the centre of the board and `kLeft` the cell before it. A swap of the two
    // centres the blast on `kMiddle`.
    static constexpr int2 kLeft{2, 3};
    static constexpr int2 kMiddle{3, 3};

    /// Seven by seven, with two given cells at `kLeft` and `kMiddle`. It has one move and six red chips.
    void PlayWith(std::string_view left, std::string_view middle, std::string goals = Collect({999})) {
        // The hole is at (4, 5) and the red chips at (0, 6), (6, 6), (2, 4), (6, 3), (2, 1) and
        // (0, 0); the pictures and counts below rest on these places. A goal of 999 is more than
        // the 48 cells can give.
        PlayPinned({.rows = fmt::format(R"(r g b y p o r
                                           b y p o # g b
                                           p o r g b y p
                                           y g {} {} p o r
                                           b y p o g g b
                                           p o r y b y g
                                           r g b y p o p)",
                                        left, middle),
                    .goals = std::move(goals)});
    }
};

TEST_F(BombsTest, EachBombClearsItsShape) {
    struct Case {
        const char* bomb;
        const char* booster;
        const char* gaps;
    };
    for (const auto& [bomb, booster, gaps] : std::initializer_list<Case>{
             {"Hy", "", R"(. . . . . . .
                           . . . . # . .
                           . . . . . . .
                           x x x x x x x
                           . . . . . . .
                           . . . . . . .
                           . . . . . . .)"},
             {"Vy", "CrissCross", R"(. . . x . . .
                                     . . . x # . .
                                     . . . x . . .
                                     x x x x x x x
                                     . . . x . . .
                                     . . . x . . .
                                     . . . x . . .)"},
             {"By", "", R"(. . . . . . .
                           . . . . # . .
                           . . x x x . .
                           . . x x x . .
                           . . x x x . .
                           . . . . . . .
                           . . . . . . .)"},
             {"By", "Kaboom", R"(. . . . . . .
                                 . . x x # . .
                                 . x x x x x .
                                 . x x x x x .
                                 . x x x x x .
                                 . . x x x . .
                                 . . . . . . .)"},
             {"Kr", "", R"(x . . . . . x
                           . . . . # . .
                           . . x . . . .
                           . . . x . . x
                           . . . . . . .
                           . . x . . . .
                           x . . . . . .)"},
         }) {
        SCOPED_TRACE(fmt::format("{} {}", bomb, booster));
        // The switch is stored before the board is made and deleted after the check, so that it
        // doesn't reach the next case. With `Kaboom` the nine cells of `By` grow to a five by five
        // square without its corners: 21 cells, less the hole, make 20 gaps.
        platform::Store::Get().SetInt(booster, 1);
        PlayWith("b", bomb);
        Tap(kMiddle);
        Settle();
        EXPECT_EQ(Gaps(), Rows(gaps));
        platform::Store::Get().DeleteKey(booster);
    }
}

TEST_F(BombsTest, ALineBombHeedsOnlyTheTwoCrissCrossValuesAndPutsOutItsCrossedLookAsItFires) {
    PlayWith("b", "Vy");
    CrossBomb& bomb = At(kMiddle).chip()->Require<CrossBomb>();
    const Handle<Object> single = *bomb.object().FindChild("Body");
    const Handle<Object> crossed = *bomb.object().FindChild("Cross");
    // Both stored values, 1 and 2, must show the crossed body and give four sides. The key is gone
    // before the tap, so the bomb is tapped with the look that the last `CrissCrossCheck` gave it.
    for (const int stored : {1, 2}) {
        platform::Store::Get().SetInt("CrissCross", stored);
        bomb.CrissCrossCheck();
        EXPECT_TRUE(crossed->IsActiveSelf());
        EXPECT_FALSE(single->IsActiveSelf());
        EXPECT_EQ(bomb.Sides().size(), 4u);
    }
    platform::Store::Get().DeleteKey("CrissCross");

    Tap(kMiddle);
    // The wait ends when the crossed look is put out or its object is gone. The check after it
    // tells the two apart: the handle must still hold, so the look went out before the object did.
    ASSERT_TRUE(RunUntil([&] { return !crossed || !crossed->IsActiveSelf(); }));
    EXPECT_TRUE(crossed);
    Settle();
}

TEST_F(BombsTest, ARayCrossesHolesAndSetsOffTheBombsInItsWay) {
    PlayPinned({.rows = "b y g p o \n g g b o y \n Hy # r b Vp \n r r o y b"});
    // From (0, 1) the ray passes the hole at (1, 1) and reaches `Vp` at (4, 1), which then clears
    // column 4.
    Tap({0, 1});
    Settle();
    EXPECT_EQ(Gaps(), Rows(". . . . x \n . . . . x \n x # x x x \n . . . . x"));
}

TEST_F(BombsTest, EachMixClearsItsShapeForOneMove) {
    struct Case {
        const char* moved;
        const char* struck;
        const char* gaps;
    };
    for (const auto& [moved, struck, gaps] : std::initializer_list<Case>{
             {"Hb", "Hy", R"(. . . x . . .
                             . . . x # . .
                             . . . x . . .
                             x x x x x x x
                             . . . x . . .
                             . . . x . . .
                             . . . x . . .)"},
             {"Vb", "By", R"(. . x x x . .
                             . . x x # . .
                             x x x x x x x
                             x x x x x x x
                             x x x x x x x
                             . . x x x . .
                             . . x x x . .)"},
             {"Bb", "By", R"(. . . . . . .
                             . x x x # x .
                             . x x x x x .
                             . x x x x x .
                             . x x x x x .
                             . x x x x x .
                             . . . . . . .)"},
             {"C", "r", R"(x . . . . . x
                           . . . . # . .
                           . . x . . . .
                           . . x x . . x
                           . . . . . . .
                           . . x . . . .
                           x . . . . . .)"},
             {"C", "Hr", R"(x x x x x x x
                            . . . . # . .
                            x x x x x x x
                            x x x x x x x
                            . . . . . . .
                            x x x x x x x
                            x x x x x x x)"},
         }) {
        SCOPED_TRACE(fmt::format("{} onto {}", moved, struck));
        PlayWith(moved, struck);
        // For `C` onto `Hr` the picture follows the reds: they stand in rows 0, 1, 3, 4 and 6,
        // which are swept, while rows 2 and 5 stay. A mix is one move, so 20 becomes 19.
        Swap(kLeft, kMiddle);
        EXPECT_EQ(Gaps(), Rows(gaps));
        EXPECT_EQ(session().GetMovesCount(), 19);
    }
}

TEST_F(BombsTest, ARowOfTheTableMayMixTwoPlainChips) {
    PlayWith("g", "p");
    // The same plain prefab fills both sides of the new row, and it has to fit `g` and `p`, two
    // chips of different colours.
    IChip& plain = *Content::GetPrefab<SimpleChip>();
    swapRule().bombMixes.push_back(
        {.firstBomb = plain, .secondBomb = plain, .mix = *Content::GetPrefab<BigExplosionMix>()});
    Swap(kLeft, kMiddle);
    EXPECT_EQ(Gaps(), Rows(R"(. . . . . . .
                              . x x x # x .
                              . x x x x x .
                              . x x x x x .
                              . x x x x x .
                              . x x x x x .
                              . . . . . . .)"));
    EXPECT_EQ(session().GetMovesCount(), 19);
}

TEST_F(BombsTest, EveryPairOfBombsMixesAndLeavesNothingBehind) {
    const std::array bombs{"Hb", "Vb", "Bb", "Rb", "C", "Kb"};
    for (size_t i = 0; i < bombs.size(); ++i) {
        // `j` starts at `i`, so six bombs give 21 pairs, those of a bomb with its own kind
        // included.
        for (size_t j = i; j < bombs.size(); ++j) {
            SCOPED_TRACE(fmt::format("{} onto {}", bombs[i], bombs[j]));
            PlayWith(bombs[i], bombs[j]);
            // A board emptied of its chips gets a colour bomb in one of its cells as its way forward.
            Swap(kLeft, kMiddle);
            // From index 4 on the pairs are made of `C` and `Kb` and empty the board: 48 cells
            // less the one given a colour bomb are 47. The floor of 6 is what two rockets clear,
            // their own two cells and four targets.
            EXPECT_GE(CountGaps(), i >= 4 ? 47 : 6);
            EXPECT_FALSE(GravityLock::IsHeld());
            EXPECT_TRUE(RunUntil([] { return !ILiveContent::Contains<IEffect>(); }, 2));
        }
    }
}

TEST_F(BombsTest, RocketsGoForTheGoalAndNeverShareATarget) {
    const auto countRed = [] {
        return Slot::all.Where([](const Slot& slot) { return slot.color() == ItemColor::Red; }).size();
    };

    PlayWith("Rb", "Ry");
    // Hit one after the other, the rockets take one red each, and six become four. Sharing a
    // target, they would leave five.
    At(kLeft).Hit();
    At(kMiddle).Hit();
    Settle();
    EXPECT_EQ(countRed(), 4u);

    PlayWith("Rb", "Ry");
    // Mixed, they take four reds, so two stay. The gaps are those four and the rockets' own two
    // cells.
    Swap(kLeft, kMiddle);
    EXPECT_EQ(countRed(), 2u);
    EXPECT_EQ(CountGaps(), 6);
}

TEST_F(BombsTest, ARocketWithNoTargetEndsInPlace) {
    PlayPinned({.rows = "_ _ _ _ \n _ _ _ _ \n _ _ _ _ \n Rb Ry _ _"});
    // The second rocket is the one other chip on the board. It has to stay, so it is no target for
    // the first, and the gravity lock must be let go although nothing was reached.
    Tap({0, 0});
    Settle();
    EXPECT_FALSE(At({0, 0}).chip());
    EXPECT_TRUE(At({1, 0}).chip());
    EXPECT_FALSE(GravityLock::IsHeld());
}

TEST_F(BombsTest, LeavingInTheMiddleOfABlastLeavesNoLock) {
    PlayWith("C", "Rr");
    // `Drag` starts the swap, and the wait stops as soon as a rocket has claimed a slot, so the
    // board is removed in mid-blast. Claims may stay in the shared `stack`, but their handles must
    // be empty once the slots are gone.
    Drag(kLeft, kMiddle);
    ASSERT_TRUE(RunUntil([] { return !RocketChip::stack.empty(); }));
    FieldAssistant::main->RemoveField();
    EXPECT_FALSE(GravityLock::IsHeld());
    EXPECT_TRUE(std::ranges::none_of(RocketChip::stack, [](Handle<Slot> claim) { return bool(claim); }));
}

}  // namespace
}  // namespace lark
