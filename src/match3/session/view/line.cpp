#include "match3/session/view/line.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/description.h"

namespace lark {
namespace {

/// Keeps the mitre of a hairpin from running off to infinity.
constexpr float kSharpestMitre = 0.25f;

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

/// Beyond its ends a line that is no loop goes straight on. It needs two points.
Vec2 PointAt(const std::vector<Vec2>& points, ptrdiff_t i, bool loop) {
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

/// From a corner to the left edge of a strip two units wide.
Vec2 Mitre(Vec2 before, Vec2 corner, Vec2 after) {
    const Vec2 in = Normalized(corner - before);
    const Vec2 ahead = Normalized(in + Normalized(after - corner));
    if (IsZero(in) || IsZero(ahead)) return LeftOf(in + ahead);
    return LeftOf(ahead) / std::max(glm::dot(ahead, in), kSharpestMitre);
}

/// Adds the two vertices across the strip at a point.
void AddRung(Mesh& mesh, Vec2 point, Vec2 toEdge, float along) {
    mesh.vertices.push_back({.position = point + toEdge, .uv = {along, 1}});
    mesh.vertices.push_back({.position = point - toEdge, .uv = {along, 0}});
}

void JoinLastRungs(Mesh& mesh) {
    const int k = static_cast<int>(mesh.vertices.size()) - 4;
    mesh.triangles.insert(mesh.triangles.end(), {k, k + 1, k + 2, k + 3, k + 2, k + 1});
}

}  // namespace

void Line::Describe(Description<Line>& type) {
    type.Field("type", &Line::connection)
        .Field("smooth", &Line::smooth)
        .Field("smoothPower", &Line::smoothPower)
        .Field("points", &Line::points_)
        .Field("Thickness", &Line::thickness_)
        .Field("loop", &Line::loop_);
}

void Line::AddPoint(Vec2 point) {
    points_.push_back(point);
    changed_ = true;
}

void Line::ChangePoint(int id, Vec2 point) {
    if (id < 0 || id >= std::ssize(points_) || IsZero(points_[id] - point)) return;
    points_[id] = point;
    changed_ = true;
}

void Line::Clear() {
    points_.clear();
    changed_ = true;
}

void Line::SetThickness(float thickness) {
    changed_ |= std::exchange(thickness_, thickness) != thickness;
}

void Line::SetLoop(bool loop) {
    changed_ |= std::exchange(loop_, loop) != loop;
}

void Line::OnLateFrame() {
    if (changed_) Refresh();
}

void Line::Refresh() {
    changed_ = false;
    Mesh& mesh = Require<MeshRenderer>().mesh;
    mesh.Clear();
    if (points_.size() < 2) return;

    if (connection == ConnectionType::Thread) {
        BuildThread(mesh, SmoothedPoints());
    } else {
        BuildSegments(mesh);
    }
}

std::vector<Vec2> Line::SmoothedPoints() const {
    if (smooth < 2 || points_.size() < 3) return points_;

    std::vector<Vec2> curve;
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        const Vec2 from = points_[i];
        const Vec2 to = points_[i + 1];
        const float reach = Distance(from, to) * smoothPower;
        const Vec2 leaving = from + TangentAt(points_, i) * reach;
        const Vec2 arriving = to - TangentAt(points_, i + 1) * reach;
        for (int k = 0; k < smooth; ++k) {
            curve.push_back(Bezier(from, leaving, arriving, to, static_cast<float>(k) / static_cast<float>(smooth)));
        }
    }
    curve.push_back(points_.back());
    return curve;
}

void Line::BuildThread(Mesh& mesh, const std::vector<Vec2>& points) const {
    const ptrdiff_t count = std::ssize(points);
    float length = 0;
    for (ptrdiff_t rung = 0; rung < (loop_ ? count + 1 : count); ++rung) {
        const ptrdiff_t i = rung % count;
        const Vec2 before = PointAt(points, i - 1, loop_);
        if (rung > 0) length += Distance(before, points[i]);
        AddRung(mesh, points[i], Mitre(before, points[i], PointAt(points, i + 1, loop_)) * (thickness_ / 2), length);
        if (rung > 0) JoinLastRungs(mesh);
    }
    if (length == 0) return;
    for (MeshVertex& vertex : mesh.vertices) vertex.uv.x /= length;
}

void Line::BuildSegments(Mesh& mesh) const {
    for (ptrdiff_t i = 0; i < std::ssize(points_); ++i) {
        const bool isDrawn = connection == ConnectionType::Brick ? i % 2 == 1 : i > 0 || loop_;
        if (!isDrawn) continue;

        const Vec2 start = PointAt(points_, i - 1, loop_);
        const Vec2 toEdge = LeftOf(Normalized(points_[i] - start)) * (thickness_ / 2);
        AddRung(mesh, start, toEdge, 0);
        AddRung(mesh, points_[i], toEdge, 1);
        JoinLastRungs(mesh);
    }
}

}  // namespace lark
