#pragma once

#include "engine/scene/component.h"

namespace lark {

struct Mesh;
class MeshRenderer;

/// Gives the `MeshRenderer` of its object a strip through points in the object's own axes. The sprite's x runs across
/// the strip, from its left edge to its right; its y runs along it, once over a whole thread or once over each
/// segment.
class Line final : public Component {
public:
    enum class ConnectionType {
        Thread,  ///< One strip with mitred corners.
        Chain,   ///< A quad for each segment.
        Brick,   ///< A quad for every other segment.
    };

    static void Describe(Description<Line>& type);

    float thickness() const { return _thickness; }
    void thickness(float value);
    bool loop() const { return _loop; }
    void loop(bool value);
    void AddPoint(Vec2 point);
    /// A place outside the list, or a move too small to see, is ignored.
    void ChangePoint(int id, Vec2 point);
    void Clear();

    /// Rebuilds the mesh now. After a change this happens by itself before the frame is drawn.
    void Refresh();

    ConnectionType type = ConnectionType::Thread;
    /// The pieces of curve that each segment of a thread becomes. Below 2 it stays straight.
    int smooth = 0;
    /// The length of a curve's tangents, as a share of its segment.
    float smoothPower = 0.33f;
    std::vector<Vec2> points;
    /// The width that the template gives.
    float Thickness = 1;
    bool changed = true;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    MeshRenderer& filter();
    Mesh& mesh();
    std::vector<Vec2> SmoothedPoints() const;
    void BuildThread(Mesh& mesh, const std::vector<Vec2>& points) const;
    void BuildSegments(Mesh& mesh) const;

    float _thickness = 1;
    bool _loop = false;
    Handle<MeshRenderer> _filter;
    Mesh* _mesh = nullptr;
};

}  // namespace lark
