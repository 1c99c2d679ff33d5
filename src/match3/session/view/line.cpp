#include "match3/session/view/line.h"

#include <fmt/format.h>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/description.h"

namespace lark {
namespace {

/// Below this, the two ways from a point cancel out: the line runs straight through it.
constexpr float kShortestJoin = 1e-5f;

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

/// Beyond its ends a line that is no loop goes straight on.
Vec2 PointAt(const std::vector<Vec2>& points, ptrdiff_t i, bool loop) {
    if (points.empty()) return {};
    if (points.size() == 1) return points[0];
    if (i < 0) return loop ? points.back() : 2.f * points[0] - points[1];
    if (i >= std::ssize(points)) return loop ? points.front() : 2.f * points.back() - points.end()[-2];
    return points[i];
}

/// Zero at the ends and within a straight run.
Vec2 TangentAt(const std::vector<Vec2>& points, size_t i) {
    if (i == 0 || i + 1 == points.size()) return {};
    const Vec2 in = Normalized(points[i] - points[i - 1]);
    const Vec2 out = Normalized(points[i + 1] - points[i]);
    return IsZero(out - in) ? Vec2{} : Normalized(in + out);
}

Vec2 Bezier(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const Vec2 middle = Lerp(b, c, t);
    return Lerp(Lerp(Lerp(a, b, t), middle, t), Lerp(middle, Lerp(c, d, t), t), t);
}

/// From a point to the left edge of a strip two units wide: along the bisector of the ways back and on, as far as
/// the corner needs to keep the strip's width.
Vec2 Mitre(Vec2 before, Vec2 corner, Vec2 after) {
    const Vec2 back = Normalized(before - corner);
    const Vec2 on = Normalized(after - corner);
    const Vec2 mean = (back + on) / 2.f;
    Vec2 join = Length(mean) < kShortestJoin ? LeftOf(back) : Normalized(mean);
    if (glm::dot(join, LeftOf(on - back)) < 0) join = -join;
    // The sine of half the angle between the two ways.
    const float sine = std::sqrt(std::max(0.f, (1 - glm::dot(back, on)) / 2));
    // A line that turns straight back on itself would need a mitre of no end: there it keeps its width.
    if (sine < kShortestJoin) return LeftOf(-back);
    return join / sine;
}

/// Adds the two vertices across the strip at a point: the one on its left, then the one on its right.
void AddRung(Mesh& mesh, Vec2 point, Vec2 toLeft, float along) {
    mesh.vertices.push_back({.position = point + toLeft, .uv = {0, along}});
    mesh.vertices.push_back({.position = point - toLeft, .uv = {1, along}});
}

void JoinLastRungs(Mesh& mesh) {
    const int k = static_cast<int>(mesh.vertices.size()) - 4;
    mesh.triangles.insert(mesh.triangles.end(), {k, k + 1, k + 2, k + 3, k + 2, k + 1});
}

/// Moves of a point smaller than this are not worth a rebuild.
constexpr float kLeastSquaredMove = 1e-10f;

}  // namespace

void Line::Describe(Description<Line>& type) {
    type.Field("type", &Line::type)
        .Field("smooth", &Line::smooth)
        .Field("smoothPower", &Line::smoothPower)
        .Field("points", &Line::points)
        .Field("Thickness", &Line::Thickness)
        .Field("loop", &Line::_loop);
}

void Line::OnCreate() {
    _thickness = Thickness;
}

MeshRenderer& Line::filter() {
    if (!_filter) _filter = Require<MeshRenderer>();
    return *_filter;
}

Mesh& Line::mesh() {
    if (!_mesh) {
        _mesh = &filter().mesh;
        _mesh->name = fmt::format("Line_{}", object().entityId().index);
    }
    return *_mesh;
}

void Line::thickness(float value) {
    changed |= std::exchange(_thickness, value) != value;
}

void Line::loop(bool value) {
    changed |= std::exchange(_loop, value) != value;
}

void Line::AddPoint(Vec2 point) {
    points.push_back(point);
    changed = true;
}

void Line::ChangePoint(int id, Vec2 point) {
    if (id < 0 || id >= std::ssize(points)) return;
    const Vec2 move = points[id] - point;
    if (glm::dot(move, move) < kLeastSquaredMove) return;
    points[id] = point;
    changed = true;
}

void Line::Clear() {
    points.clear();
    changed = true;
}

void Line::OnLateFrame() {
    if (changed) Refresh();
}

void Line::Refresh() {
    changed = false;
    Mesh& built = mesh();
    built.Clear();
    if (type == ConnectionType::Thread) {
        BuildThread(built, SmoothedPoints());
    } else {
        BuildSegments(built);
    }
}

std::vector<Vec2> Line::SmoothedPoints() const {
    if (smooth < 2 || points.size() < 3) return points;

    std::vector<Vec2> curve;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 from = points[i];
        const Vec2 to = points[i + 1];
        const float reach = Distance(from, to) * smoothPower;
        const Vec2 leaving = from + TangentAt(points, i) * reach;
        const Vec2 arriving = to - TangentAt(points, i + 1) * reach;
        for (int k = 0; k < smooth; ++k) {
            curve.push_back(Bezier(from, leaving, arriving, to, static_cast<float>(k) / static_cast<float>(smooth)));
        }
    }
    curve.push_back(points.back());
    return curve;
}

void Line::BuildThread(Mesh& mesh, const std::vector<Vec2>& points) const {
    const ptrdiff_t count = std::ssize(points);
    if (count == 0) return;
    float length = 0;
    for (ptrdiff_t rung = 0; rung < (_loop ? count + 1 : count); ++rung) {
        const ptrdiff_t i = rung % count;
        const Vec2 before = PointAt(points, i - 1, _loop);
        if (rung > 0) length += Distance(before, points[i]);
        AddRung(mesh, points[i], Mitre(before, points[i], PointAt(points, i + 1, _loop)) * (_thickness / 2), length);
        if (rung > 0) JoinLastRungs(mesh);
    }
    if (length == 0) return;
    for (MeshVertex& vertex : mesh.vertices) vertex.uv.y /= length;
}

void Line::BuildSegments(Mesh& mesh) const {
    for (ptrdiff_t i = 0; i < std::ssize(points); ++i) {
        const bool isDrawn = type == ConnectionType::Brick ? i % 2 == 1 : i > 0 || _loop;
        if (!isDrawn) continue;

        const Vec2 start = PointAt(points, i - 1, _loop);
        const Vec2 toLeft = LeftOf(Normalized(points[i] - start)) * (_thickness / 2);
        AddRung(mesh, start, toLeft, 0);
        AddRung(mesh, points[i], toLeft, 1);
        JoinLastRungs(mesh);
    }
}

}  // namespace lark
