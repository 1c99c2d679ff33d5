#include "match3/session/view/line.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/description.h"
#include "support/game_fixture.h"

namespace lark {
namespace {

class LineTest : public GameFixture {
protected:
    void SetUp() override { StartGame("Level"); }

    static const Mesh& Build(Line::ConnectionType type, const std::vector<Vec2>& points, bool loop, int smooth = 0) {
        Object& object = Object::Create("Line");
        const Mesh& mesh = object.Add<MeshRenderer>().mesh;
        Line& line = object.Add<Line>();
        line.connection = type;
        line.smooth = smooth;
        line.SetLoop(loop);
        line.SetThickness(2);
        for (const Vec2 point : points) line.AddPoint(point);
        line.Refresh();
        return mesh;
    }
};

TEST_F(LineTest, EachKindDrawsItsQuads) {
    using enum Line::ConnectionType;
    const std::vector<Vec2> square{{0, 0}, {9, 0}, {9, 9}, {0, 9}};
    const auto quads = [](const Mesh& mesh) { return mesh.triangles.size() / 6; };

    EXPECT_EQ(quads(Build(Brick, square, false)), 2);
    EXPECT_EQ(quads(Build(Chain, square, false)), 3);
    EXPECT_EQ(quads(Build(Chain, square, true)), 4);
    EXPECT_EQ(quads(Build(Thread, square, true)), 4);
    EXPECT_EQ(quads(Build(Thread, {{0, 0}, {9, 0}, {9, 9}}, false, 4)), 8);
    EXPECT_EQ(quads(Build(Thread, {{0, 0}}, false)), 0);
}

TEST_F(LineTest, AThreadKeepsItsWidthRoundACornerAndSurvivesAHairpin) {
    const Mesh& corner = Build(Line::ConnectionType::Thread, {{0, 0}, {9, 0}, {9, 3}}, false);
    EXPECT_LT(Distance(corner.vertices[2].position, {8, 1}), 1e-4);
    EXPECT_LT(Distance(corner.vertices[3].position, {10, -1}), 1e-4);
    EXPECT_FLOAT_EQ(corner.vertices[2].uv.x, 0.75f);

    for (const MeshVertex& vertex :
         Build(Line::ConnectionType::Thread, {{0, 0}, {9, 0}, {0, 0}, {0, 0}}, false).vertices) {
        EXPECT_LT(Length(vertex.position), 14);
    }
}

}  // namespace
}  // namespace lark
