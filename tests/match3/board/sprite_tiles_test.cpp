/*
 * Checks the meshes of two board renderers: the one that fills cells and borders them with strips
 * and corners, and the one that draws walls as bars with caps. For the first, each picture is
 * given its own right edge, and a quad is named by matching its second texture coordinate to those
 * edges, so that a test can compare a tally of names. Reach is measured in cells by dividing by
 * the slot offset. The walls are checked on their vertices and texture coordinates directly.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/description.h"
#include "match3/session/board/border_renderer.h"
#include "match3/session/board/running_level.h"
#include "match3/session/board/slot_renderer.h"
#include "support/game_fixture.h"

namespace lark {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using Tally = std::map<std::string, int>;

constexpr float kNear = 1e-5f;

std::vector<float> Corners(const Rect& rect) {
    return {rect.min.x, rect.min.y, rect.max.x, rect.max.y};
}

/// A renderer whose pictures tell apart by where they end on the right.
class SlotRendererTest : public GameFixture {
protected:
    SlotRendererTest() {
        StartGame("Level");
        Object& object = Object::Create("Cells");
        object.Add<MeshRenderer>();
        renderer_ = &object.Add<SlotRenderer>();
        // A rectangle is x, y, width and height, so the first picture ends at 0.1, the next at
        // 0.15 and the twelfth at 0.65. Steps of 0.05 are far wider than the 1e-4 allowed when
        // Quads matches them.
        for (float right = 0.1f; const auto& [name, rect] : Pictures())
            *rect = {right - 0.05f, 0, 0.05f, 0.1f}, right += 0.05f;
        SetSizes(0.5f);
    }

    // Gives pointers into the renderer, so the constructor can write the rectangles through them
    // and Quads can read the same ones back.
    std::vector<std::pair<std::string, TextureRect*>> Pictures() const {
        SlotRenderer& r = *renderer_;
        return {{"oTL", &r.oTL}, {"oTR", &r.oTR}, {"oBL", &r.oBL}, {"oBR", &r.oBR}, {"iTL", &r.iTL}, {"iTR", &r.iTR},
                {"iBL", &r.iBL}, {"iBR", &r.iBR}, {"BL", &r.BL},   {"BR", &r.BR},   {"BB", &r.BB},   {"BT", &r.BT}};
    }

    void SetSizes(float size) {
        renderer_->sizeLeft = renderer_->sizeRight = renderer_->sizeTop = renderer_->sizeBottom = size;
    }
    void SetOffsets(float offset) {
        renderer_->offsetLeft = renderer_->offsetRight = renderer_->offsetTop = renderer_->offsetBottom = offset;
    }

    // The mesh belongs to the renderer and is built anew by each call, so read what you need from
    // it before drawing again.
    const Mesh& Draw(std::vector<int2> cells) {
        renderer_->Rebuild(std::move(cells));
        return renderer_->Require<MeshRenderer>().mesh;
    }

    /// The quads of the mesh by picture, "cell" for the fill of a cell.
    Tally Quads(std::vector<int2> cells) {
        const Mesh& mesh = Draw(std::move(cells));
        Tally tally;
        // Six indices make one quad.
        for (size_t first = 0; first < mesh.triangles.size(); first += 6) {
            const Vec2 uv2 = mesh.vertices[mesh.triangles[first]].uv2;  // the bottom right corner
            std::string name = "cell";
            for (const auto& [picture, rect] : Pictures()) {
                // A quad whose uv2.x is below zero, or fits no picture's right edge, keeps the
                // name "cell".
                if (uv2.x >= 0 && std::abs(rect->xMax() - uv2.x) < 1e-4f) name = picture;
            }
            ++tally[name];
        }
        return tally;
    }

    /// Where the mesh reaches, in cells.
    Rect Bounds(std::vector<int2> cells) {
        const Mesh& mesh = Draw(std::move(cells));
        // Starts from the first vertex, since a start at zero would draw the origin into the
        // bounds. An empty mesh throws here, so there must be a cell to draw.
        Rect bounds{mesh.vertices.at(0).position, mesh.vertices.at(0).position};
        for (const MeshVertex& vertex : mesh.vertices) bounds = bounds.Including(vertex.position);
        const float cell = RunningLevel::SlotOffset();
        return {bounds.min / cell, bounds.max / cell};
    }

    SlotRenderer* renderer_ = nullptr;
};

TEST_F(SlotRendererTest, ACellHasFourStripsAndFourConvexCorners) {
    EXPECT_EQ(
        Quads({{0, 0}}),
        (Tally{
            {"cell", 1}, {"BB", 1}, {"BL", 1}, {"BR", 1}, {"BT", 1}, {"oBL", 1}, {"oBR", 1}, {"oTL", 1}, {"oTR", 1}}));
    // The cell (2, 3) fills 2 to 3 across and 3 to 4 up, and a border of half a cell carries that
    // to 1.5 to 3.5 and 2.5 to 4.5.
    EXPECT_THAT(Corners(Bounds({{2, 3}})), ElementsAre(FloatNear(1.5f, kNear), FloatNear(2.5f, kNear),
                                                       FloatNear(3.5f, kNear), FloatNear(4.5f, kNear)));
    // The offset pulls the border inwards, so it now reaches 0.5 - 0.25 = 0.25 past the cell.
    SetOffsets(0.25f);
    EXPECT_THAT(Corners(Bounds({{2, 3}})), ElementsAre(FloatNear(1.75f, kNear), FloatNear(2.75f, kNear),
                                                       FloatNear(3.25f, kNear), FloatNear(4.25f, kNear)));

    // A top size of 0 takes BB and its two corners, oBL and oBR, out of the tally, while BT stays.
    renderer_->sizeTop = 0;
    EXPECT_EQ(Quads({{0, 0}}), (Tally{{"cell", 1}, {"BL", 1}, {"BR", 1}, {"BT", 1}, {"oTL", 1}, {"oTR", 1}}));
    EXPECT_TRUE(Draw({}).vertices.empty());
}

TEST_F(SlotRendererTest, AnInnerCornerJoinsTheStripsOfAnL) {
    SetOffsets(0.25f);
    // Three cells have twelve edges, and the two joints hide four, which leaves eight strips, two
    // to a side. Five corners point outwards and one, where the arms meet, points inwards.
    EXPECT_EQ(Quads({{0, 0}, {1, 0}, {0, 1}}), (Tally{{"cell", 3},
                                                      {"BB", 2},
                                                      {"BT", 2},
                                                      {"BL", 2},
                                                      {"BR", 2},
                                                      {"iTL", 1},
                                                      {"oBL", 1},
                                                      {"oBR", 2},
                                                      {"oTL", 1},
                                                      {"oTR", 1}}));
}

TEST_F(SlotRendererTest, CellsThatTouchAtACornerAreJoinedOnlyWithoutOffsets) {
    // Where the two cells touch, two of their eight outer corners give way to a pair of inner
    // ones.
    EXPECT_EQ(Quads({{0, 0}, {1, 1}}), (Tally{{"cell", 2},
                                              {"BB", 2},
                                              {"BT", 2},
                                              {"BL", 2},
                                              {"BR", 2},
                                              {"iBL", 1},
                                              {"iTR", 1},
                                              {"oBL", 2},
                                              {"oBR", 1},
                                              {"oTL", 1},
                                              {"oTR", 2}}));
    // Pulled in by a quarter, the two borders no longer meet, so each cell keeps its four outer
    // corners.
    SetOffsets(0.25f);
    EXPECT_EQ(
        Quads({{0, 0}, {1, 1}}),
        (Tally{
            {"cell", 2}, {"BB", 2}, {"BT", 2}, {"BL", 2}, {"BR", 2}, {"oBL", 2}, {"oBR", 2}, {"oTL", 2}, {"oTR", 2}}));
}

TEST_F(SlotRendererTest, ACornerHasNoStraightPictureAndAnEdgeNoSlantedOne) {
    // The picture cannot be told from the side's name alone: the outer TopLeft corner uses oBL and
    // the inner BottomRight one iBL, yet the Top strip uses BT.
    EXPECT_EQ(&renderer_->OuterCornerRect(Side::TopLeft), &renderer_->oBL);
    EXPECT_EQ(&renderer_->InnerCornerRect(Side::BottomRight), &renderer_->iBL);
    EXPECT_EQ(&renderer_->BorderRect(Side::Top), &renderer_->BT);
    // Asking for the size of a slanted side gives 0, where asking for its picture throws.
    EXPECT_EQ(renderer_->BorderSize(Side::TopRight), 0);
    EXPECT_THAT([&] { renderer_->OuterCornerRect(Side::Right); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("The side is straight")));
    EXPECT_THAT([&] { renderer_->InnerCornerRect(Side::Bottom); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("The side is straight")));
    EXPECT_THAT([&] { renderer_->BorderRect(Side::TopLeft); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("The side is not straight")));
}

class BorderRendererTest : public GameFixture {
protected:
    void SetUp() override { StartGame("Level"); }
};

TEST_F(BorderRendererTest, RunsOfWallsGetOneCapAtEachEndAndTheUprightBarIsTurnedOver) {
    Object& object = Object::Create("Walls");
    const Mesh& mesh = object.Add<MeshRenderer>().mesh;
    auto& walls = object.Add<BorderRenderer>();
    walls.vB = {0, 0.1f, 0.2f, 0.5f};
    walls.hB = {0.3f, 0.1f, 0.4f, 0.2f};
    walls.cR = {0.8f, 0.1f, 0.2f, 0.3f};
    // The upright walls come first, then the walls that lie across. The quads follow the same
    // order: 0 to 2 are upright, 3 lies across, and the caps start at 4.
    walls.Rebuild(std::vector<int2>{{1, 0}, {1, 1}, {1, 2}}, std::vector<int2>{{1, 3}});

    EXPECT_EQ(mesh.name, "Walls_BRMesh");
    // Three bars up, one across, and caps at (1, 0), at (1, 3) where the two runs meet, and at (2, 3).
    ASSERT_EQ(mesh.vertices.size(), 4 * 7);
    EXPECT_EQ(mesh.triangles.size(), 6 * 7);
    const auto quad = [&](size_t i) { return std::span(mesh.vertices).subspan(4 * i, 4); };
    // Bottom left, bottom right, top left, top right; the rectangles count y from the top of the picture.
    const auto vs = [](std::span<const MeshVertex> corners) {
        return std::vector<float>{corners[0].uv.y, corners[1].uv.y, corners[2].uv.y, corners[3].uv.y};
    };
    // vB starts 0.1 from the top and is 0.5 high, so counted from below it spans 0.4 to 0.9. The
    // greater value is at the bottom corners, which turns the bar over.
    EXPECT_THAT(vs(quad(0)), ElementsAre(FloatNear(0.9f, kNear), FloatNear(0.9f, kNear), FloatNear(0.4f, kNear),
                                         FloatNear(0.4f, kNear)));
    // hB spans 0.7 to 0.9 and stands the right way up, as does the cap below with 0.6 to 0.9.
    EXPECT_THAT(vs(quad(3)), ElementsAre(FloatNear(0.7f, kNear), FloatNear(0.7f, kNear), FloatNear(0.9f, kNear),
                                         FloatNear(0.9f, kNear)));
    EXPECT_THAT(vs(quad(4)), ElementsAre(FloatNear(0.6f, kNear), FloatNear(0.6f, kNear), FloatNear(0.9f, kNear),
                                         FloatNear(0.9f, kNear)));
    const float s = RunningLevel::SlotOffset();
    // The bars are 0.2 of a cell thick and centred on their line: the upright one at x = 1 begins
    // at 0.9, and the one across at y = 3 ends at 3.1.
    EXPECT_LT(Distance(quad(0)[0].position, Vec2{0.9f, 0} * s), kNear);
    EXPECT_LT(Distance(quad(3)[3].position, Vec2{2, 3.1f} * s), kNear);
}

}  // namespace
}  // namespace lark
