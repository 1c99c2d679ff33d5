#include <map>

#include "engine/scene/description.h"
#include "match3/session/board/border_renderer.h"
#include "match3/session/board/cell_tiles.h"
#include "support/game_fixture.h"

namespace lark {
namespace {

using Tally = std::map<std::string, int>;
using SpriteTilesTest = GameFixture;

Tally Count(const SpriteTiles& tiles) {
    Tally tally;
    for (const SpriteTiles::Tile& tile : tiles.laid()) ++tally[std::string(tile.sprite.name().substr(6))];
    return tally;
}

TEST_F(SpriteTilesTest, AnOutlineTurnsItsCornersTheRightWay) {
    auto& tiles = Object::Create("Tiles").Add<CellTiles>();
    ASSERT_TRUE(ParseValue("board/frame", tiles.set));
    tiles.hollow = true;

    tiles.Cover(std::vector<int2>{{0, 0}, {1, 0}, {0, 1}});
    const Tally letterL{{"frame-edge-b", 3},   {"frame-edge-l", 3},   {"frame-edge-r", 2},
                        {"frame-edge-t", 2},   {"frame-inner-tr", 1}, {"frame-outer-bl", 1},
                        {"frame-outer-br", 1}, {"frame-outer-tl", 1}, {"frame-outer-tr", 2}};
    EXPECT_EQ(Count(tiles), letterL);

    tiles.Cover(std::vector<int2>{{0, 0}, {1, 1}});
    EXPECT_EQ(Count(tiles)["frame-cross-up"], 1);
    tiles.Cover({});
    EXPECT_TRUE(tiles.laid().empty());
}

TEST_F(SpriteTilesTest, RunsOfWallsGetOneCapAtEachEnd) {
    auto& walls = Object::Create("Walls").Add<BorderRenderer>();
    walls.vB = Sprite::Find("board/wall-v");
    walls.hB = Sprite::Find("board/wall-h");
    walls.cR = Sprite::Find("board/wall-cap");
    walls.Rebuild(std::vector<int2>{{1, 0}, {1, 1}, {1, 2}}, std::vector<int2>{{1, 3}});
    EXPECT_EQ(Count(walls), (Tally{{"wall-cap", 3}, {"wall-h", 1}, {"wall-v", 3}}));
}

}  // namespace
}  // namespace lark
