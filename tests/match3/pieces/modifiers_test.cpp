/*
 * Plays small boards written as text, hits or matches some of their cells, and checks the scores,
 * the layers and the drawn sheets that are left. Plus signs join the pieces that share a cell, and
 * the last row of the text is y = 0. The helpers add a match along the bottom row and a readout of
 * its dirt. Sheets are reached through static renderers, which list the cells they cover.
 */
#include <gmock/gmock.h>

#include "engine/render/sprite_renderer.h"
#include "match3/pieces/blocks/ice.h"
#include "match3/pieces/blocks/undead_blocker.h"
#include "match3/pieces/effects/effect.h"
#include "match3/pieces/modifiers/dirt.h"
#include "match3/pieces/modifiers/floor_cover.h"
#include "match3/pieces/modifiers/water.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/goals/level_goal.h"
#include "support/obstacle_fixture.h"

namespace lark {
namespace {

class ModifiersTest : public ObstacleFixture {
protected:
    /// Hits cells of the bottom row as one match.
    void MatchBottom(std::initializer_list<int> columns) {
        std::vector<Handle<Slot>> group;
        for (const int x : columns) group.emplace_back(At({x, 0}));
        // The cells share one context, so that a piece hit in one of them can take the rest of the
        // group into account, as dirt does.
        const HitContext context(group, HitReason::Matching);
        for (Slot& slot : Alive(group)) slot.Hit(context);
        Settle();
    }

    // Gives one digit for each of the columns 0 to 3, with 0 where there is no dirt: DT1, DT2, DT2
    // and DT3 read as 1223.
    static std::string BottomDirt() {
        std::string layers;
        for (int x = 0; x < 4; ++x) {
            const Dirt* dirt = At({x, 0}).GetModifier<Dirt>();
            layers += std::to_string(dirt ? dirt->layer : 0);
        }
        return layers;
    }
};

TEST_F(ModifiersTest, GlassSharesTheHitsOfItsChipUnlessABlockTakesThem) {
    PlayAbove("b+G2 IC+y+G p o");
    // The chip brings 1 and the glass drops from two layers to one for nothing. In the next cell
    // the match breaks the ice, but the glass under that ice keeps its layer.
    EXPECT_EQ(Hit({0, 0}, HitReason::Matching), 1);
    EXPECT_EQ(Cell({0, 0}), "_+G");
    EXPECT_EQ(Cell({1, 0}), "y+G");
    EXPECT_EQ(Hit({0, 0}), 3);
    EXPECT_EQ(Cell({0, 0}), "_");
}

TEST_F(ModifiersTest, GlassAndCarpetShedTheirDebrisOnlyWithTheirLastLayer) {
    for (const char* cells : {"_+G3 y p o", "_+CP3 y p o"}) {
        SCOPED_TRACE(cells);
        PlayAbove(cells);
        for (const int effects : {0, 0, 1}) {
            Hit({0, 0});
            EXPECT_EQ(ILiveContent::Count<IEffect>(), effects);
        }
    }
}

// One placed during play has no layers: it shows its template's pictures, and its first hit takes it.
TEST_F(ModifiersTest, AFloorCoverPlacedInPlayKeepsItsTemplatesPictures) {
    PlayAbove("b y p g");
    const auto placed = [](FloorCover* cover, const FloorCover* prefab) {
        ASSERT_TRUE(cover && prefab);
        // Checked first, since two missing sprites would pass as equal.
        EXPECT_TRUE(cover->renderer->sprite);
        EXPECT_EQ(cover->renderer->sprite, prefab->renderer->sprite);
    };
    placed(FieldAssistant::main->Add<Carpet>(int2{0, 0}), Content::GetPrefab<Carpet>());
    placed(FieldAssistant::main->Add<Glass>(int2{1, 0}), Content::GetPrefab<Glass>());
    for (const int x : {0, 1}) {
        EXPECT_EQ(Hit({x, 0}), 3 + 1);
        EXPECT_FALSE(At({x, 0}).GetModifier<FloorCover>());
    }
}

TEST_F(ModifiersTest, CarpetSpreadsIntoEmptyCellsButNotUnderBlocks) {
    PlayAbove("X X X X\n b+CP2 _ X o");
    // The second move lets the carpet, once it lies in (1, 0), try the block in (2, 0) as well.
    for (int move = 0; move < 2; ++move) SpendMove();
    EXPECT_EQ(ILiveContent::Count<Carpet>(), 2);
    EXPECT_EQ(Hit({1, 0}), 3);
}

TEST_F(ModifiersTest, DirtIsWashedOnlyTogetherWithACleanerCell) {
    PlayAbove("b+DT1 y+DT2 p+DT2 o+DT3");
    MatchBottom({1, 2});
    MatchBottom({3});
    EXPECT_EQ(BottomDirt(), "1223");
    // The cleanest cell, column 0, keeps its one layer, while columns 1 and 3 go from 2 to 1 and
    // from 3 to 2. Column 2 is not in the match.
    MatchBottom({0, 1, 3});
    EXPECT_EQ(BottomDirt(), "1122");
    EXPECT_EQ(Dirt::renderers.at(2)->slots.size(), 2u);
    EXPECT_TRUE(Dirt::renderers.at(3)->slots.empty());
}

TEST_F(ModifiersTest, ABearIsCollectedByTheMatchThatWashesItsLastDirt) {
    // The goal of 999 chips is out of reach here, so meeting the bear's goal does not win the
    // level.
    PlayAbove("o p b y\n p o y b\n b+BEAR y+DT p o", Goal("GummyBearGoal") + Collect({999}));
    // Only as many sheets as the thickest dirt of the board.
    EXPECT_EQ(Dirt::renderers.size(), 1u);
    ILevelGoal& goal = *session().goals.front();
    MatchBottom({0});
    EXPECT_FALSE(goal.IsComplete());
    // Column 2 is clean, so the match washes column 1. That frees the bear, though its own cell is
    // not hit.
    MatchBottom({1, 2});
    EXPECT_TRUE(goal.IsComplete());
    EXPECT_EQ(goal.GoalProgress(), 1);
}

// Each kind lays one sheet a board over the cells that the level gives it; only ice comes and goes.
TEST_F(ModifiersTest, IceMasonryAndWaterEachLayOneSheetOverTheirOwnCells) {
    using testing::UnorderedElementsAre;
    PlayAbove("IC X b+WT IC\n p o y+WT y");
    EXPECT_THAT(Ice::renderer.renderer()->slots, UnorderedElementsAre(int2{0, 1}, int2{3, 1}));
    EXPECT_THAT(UndeadBlocker::renderer.renderer()->slots, UnorderedElementsAre(int2{1, 1}));
    EXPECT_THAT(Water::renderer.renderer()->slots, UnorderedElementsAre(int2{2, 1}, int2{2, 0}));

    Hit({0, 1});
    EXPECT_THAT(Ice::renderer.renderer()->slots, UnorderedElementsAre(int2{3, 1}));
    EXPECT_THAT(UndeadBlocker::renderer.renderer()->slots, UnorderedElementsAre(int2{1, 1}));
}

TEST_F(ModifiersTest, WaterSwallowsFreeChipsAfterAMoveAndNoGoalCountsThem) {
    // The goal asks for one red chip, so the swallowed one would complete it if it counted.
    PlayAbove("r+WT LKb+b+WT p o", Collect({1}));
    SpendMove();
    EXPECT_EQ(Cell({0, 0}), "_+WT");
    EXPECT_EQ(Cell({1, 0}), "LKb+b+WT");
    EXPECT_EQ(session().GetGoalCompletition(), 0);
}

}  // namespace
}  // namespace lark
