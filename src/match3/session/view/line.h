#pragma once

#include "engine/scene/component.h"

namespace lark {

struct Mesh;

/// Gives the `MeshRenderer` of its object a strip through points in the object's own axes. The sprite's x runs along
/// the strip: once over a whole thread, or once over each segment.
class Line final : public Component {
public:
    enum class ConnectionType {
        Thread,  ///< One strip with mitred corners.
        Chain,   ///< A quad for each segment.
        Brick,   ///< A quad for every other segment.
    };

    static void Describe(Description<Line>& type);

    const std::vector<Vec2>& points() const { return points_; }
    void AddPoint(Vec2 point);
    /// A place outside the list is ignored.
    void ChangePoint(int id, Vec2 point);
    void Clear();
    void SetThickness(float thickness);
    void SetLoop(bool loop);

    /// Rebuilds the mesh now. After a change this happens by itself before the frame is drawn.
    void Refresh();
    void OnLateFrame() override;

    ConnectionType connection = ConnectionType::Thread;
    /// The pieces of curve that each segment of a thread becomes. Below 2 it stays straight.
    int smooth = 0;
    /// The length of a curve's tangents, as a share of its segment.
    float smoothPower = 0.33f;

private:
    std::vector<Vec2> SmoothedPoints() const;
    void BuildThread(Mesh& mesh, const std::vector<Vec2>& points) const;
    void BuildSegments(Mesh& mesh) const;

    std::vector<Vec2> points_;
    float thickness_ = 1;
    bool loop_ = false;
    bool changed_ = true;
};

}  // namespace lark
