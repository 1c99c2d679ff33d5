/*
 * Records where the object has been and draws a ribbon through those points. Each late frame ages
 * the points, drops the old ones and adds the current position at the back; Draw rebuilds the mesh
 * from them.
 */
#include "engine/effects/trail.h"

#include "engine/render/shapes.h"
#include "engine/scene/description.h"

namespace lark {

void Trail::Describe(Description<Trail>& type) {
    type.Base<Painted>()
        .Field("sprite", &Trail::sprite)
        .Field("time", &Trail::time)
        .Field("width", &Trail::width)
        .Field("endWidth", &Trail::endWidth)
        .Field("emitting", &Trail::emitting)
        .Field("timebase", &Trail::timebase)
        .Action("Clear", &Trail::Clear);
}

void Trail::OnLateFrame() {
    for (Point& point : points_) point.age += Time::MotionDelta(timebase);
    std::erase_if(points_, [&](const Point& point) { return point.age >= time; });
    // Comes after the ageing, so a trail that stops emitting still runs out.
    if (!emitting) return;

    const Vec2 head = transform().WorldPosition();
    // An object at rest adds no point, as two equal neighbours would leave the ribbon without a
    // direction.
    if (points_.empty() || !IsZero(head - points_.back().position)) points_.push_back({head, 0});
}

void Trail::Draw(DrawList& list, const DrawState& state) {
    if (points_.size() < 2) return;
    // `side` is 0 for the ribbon's right edge and 1 for its left.
    const auto edge = [&](size_t i, float side) {
        const Vec2 before = points_[i == 0 ? 0 : i - 1].position;
        const Vec2 along = Normalized(points_[std::min(i + 1, points_.size() - 1)].position - before);
        // Measured against the oldest point, so the tail is always at 0. If that is 0.3 seconds
        // old, a point aged 0.1 has youth 0.67; the floor avoids dividing by zero.
        const float youth = 1 - InverseLerp(0, std::max(points_.front().age, 1e-4f), points_[i].age);
        const float across = (side - 0.5f) * Lerp(endWidth, width, youth) * state.artUnit;
        return MeshVertex{.position = points_[i].position + Vec2(-along.y, along.x) * across,
                          .uv = {youth, side},
                          .color = Color::White().WithAlpha(youth)};
    };

    ribbon_.Clear();
    for (size_t i = 1; i < points_.size(); ++i) ribbon_.AddQuad(edge(i - 1, 0), edge(i, 0), edge(i, 1), edge(i - 1, 1));
    // The points are already world positions, hence the empty placement.
    Shapes(list, {}, PaintIn(state)).Triangles(ribbon_, sprite);
}

}  // namespace lark
