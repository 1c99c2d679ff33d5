/*
 * Builds maps from lists of cell positions and checks that each cell is found at its own position
 * and that a gap gives null, for boards with holes, cells below the origin and cells far apart.
 */
#include "match3/session/board/slot_map.h"

#include <fmt/format.h>

#include "match3/session/board/slot.h"
#include "support/game_fixture.h"

namespace lark {
namespace {

class SlotMapTest : public GameFixture {
protected:
    /// A map of cells at these positions, made in this order.
    SlotMap MapOf(const std::vector<int2>& positions) {
        std::string objects;
        for (size_t i = 0; i < positions.size(); ++i)
            objects += fmt::format(R"(<Object name="S{}"><Slot/></Object>)", i);
        LoadScene(objects);
        SlotMap map;
        for (size_t i = 0; i < positions.size(); ++i) {
            Slot& slot = Named(fmt::format("S{}", i)).Require<Slot>();
            // Set before the slot is added, since the map is given nothing else to tell where it
            // belongs.
            slot.position = positions[i];
            map.Add(slot);
        }
        return map;
    }
};

TEST_F(SlotMapTest, FindsEachCellByItsPositionAndNothingElse) {
    // Some first cells are not the lowest or leftmost, so later ones arrive on either side of
    // them.
    const struct {
        const char* what;
        std::vector<int2> cells;
        std::vector<int2> gaps;
    } cases[] = {
        {"a wide board with holes",
         {{3, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}},
         {{1, 1}, {2, 1}, {4, 0}, {-1, 0}, {0, 2}}},
        {"cells below and left of the origin", {{-3, -2}, {0, 0}, {4, -2}}, {{-2, -2}, {0, -1}, {5, 0}}},
        {"cells strewn far apart", {{0, 0}, {1'000'000, 7}, {-90'000, -400'000}}, {{1, 0}, {1'000'000, 8}, {0, 7}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const SlotMap map = MapOf(test.cells);
        for (const int2 cell : test.cells) {
            // Asserted, because the next check reads through the pointer.
            ASSERT_NE(map.Find(cell), nullptr) << cell.x << "," << cell.y;
            EXPECT_EQ(map.Find(cell)->position, cell);
        }
        for (const int2 gap : test.gaps) EXPECT_EQ(map.Find(gap), nullptr) << gap.x << "," << gap.y;
    }
    // A map with no cells must answer as well.
    EXPECT_EQ(SlotMap{}.Find({0, 0}), nullptr);
}

}  // namespace
}  // namespace lark
