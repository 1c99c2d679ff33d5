/*
 * Draws lines of each connection type through a few points and checks the mesh: how many quads it
 * has, where its corners lie and how the picture runs over it. Every line gets an object of its
 * own, and the tests read the mesh that Refresh has filled.
 */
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
        // The mesh stays with the renderer in the scene, so the reference can be taken before it
        // is filled and is still good after the return.
        const Mesh& mesh = object.Add<MeshRenderer>().mesh;
        Line& line = object.Add<Line>();
        line.type = type;
        line.smooth = smooth;
        line.loop(loop);
        line.thickness(2);
        for (const Vec2 point : points) line.AddPoint(point);
        line.Refresh();
        return mesh;
    }
};

TEST_F(LineTest, EachKindDrawsItsQuads) {
    using enum Line::ConnectionType;
    const std::vector<Vec2> square{{0, 0}, {9, 0}, {9, 9}, {0, 9}};
    const auto quads = [](const Mesh& mesh) { return mesh.triangles.size() / 6; };

    // Four points make two separate bricks, or three links; closing the loop adds a fourth. With
    // smooth at 4, each of a thread's two stretches becomes four quads.
    EXPECT_EQ(quads(Build(Brick, square, false)), 2);
    EXPECT_EQ(quads(Build(Chain, square, false)), 3);
    EXPECT_EQ(quads(Build(Chain, square, true)), 4);
    EXPECT_EQ(quads(Build(Thread, square, true)), 4);
    EXPECT_EQ(quads(Build(Thread, {{0, 0}, {9, 0}, {9, 9}}, false, 4)), 8);
    EXPECT_EQ(quads(Build(Thread, {{0, 0}}, false)), 0);
    EXPECT_EQ(quads(Build(Chain, {{0, 0}}, true)), 1);
}

TEST_F(LineTest, AThreadKeepsItsWidthRoundACornerAndSurvivesAHairpin) {
    const Mesh& corner = Build(Line::ConnectionType::Thread, {{0, 0}, {9, 0}, {9, 3}}, false);
    // With a thickness of 2 each edge runs 1 from the middle line, so the edges meet at (8, 1) and
    // (10, -1). The corner lies 9 along a length of 12, hence 0.75.
    EXPECT_LT(Distance(corner.vertices[2].position, {8, 1}), 1e-4);
    EXPECT_LT(Distance(corner.vertices[3].position, {10, -1}), 1e-4);
    EXPECT_FLOAT_EQ(corner.vertices[2].uv.y, 0.75f);

    // At a full turn back the edges are parallel and have no meeting point, so the corner must be
    // kept within bounds. The repeated last point adds a stretch of no length.
    for (const MeshVertex& vertex :
         Build(Line::ConnectionType::Thread, {{0, 0}, {9, 0}, {0, 0}, {0, 0}}, false).vertices) {
        EXPECT_LT(Length(vertex.position), 14);
    }
    // A line of no length has nothing to spread its picture along.
    for (const MeshVertex& vertex : Build(Line::ConnectionType::Thread, {{3, 3}}, true).vertices) {
        EXPECT_EQ(vertex.uv.y, 0);
    }
}

TEST_F(LineTest, ItsPictureRunsAcrossTheStripAndAlongIt) {
    // To the right, so that the left edge is the upper one.
    const std::vector<Vec2> points{{0, 0}, {6, 0}, {9, 0}};
    const Mesh& chain = Build(Line::ConnectionType::Chain, points, false);
    const Mesh& thread = Build(Line::ConnectionType::Thread, points, false);
    for (const Mesh* mesh : {&chain, &thread}) {
        for (const MeshVertex& vertex : mesh->vertices) EXPECT_FLOAT_EQ(vertex.uv.x, vertex.position.y > 0 ? 0 : 1);
    }
    // Each link of a chain counts along itself; a thread over its whole length.
    const auto along = [](const Mesh& mesh) {
        std::vector<float> v;
        for (const MeshVertex& vertex : mesh.vertices) v.push_back(vertex.uv.y);
        return v;
    };
    // Two links have four vertices each; the thread shares a pair at each of its three points.
    EXPECT_EQ(along(chain), (std::vector<float>{0, 0, 1, 1, 0, 0, 1, 1}));
    EXPECT_EQ(along(thread), (std::vector<float>{0, 0, 6.f / 9, 6.f / 9, 1, 1}));
}

}  // namespace
}  // namespace lark
