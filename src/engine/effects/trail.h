#pragma once

#include "engine/render/mesh.h"
#include "engine/render/painted.h"
#include "engine/render/sprite.h"

namespace lark {

/// A ribbon along the way that its object has just come, thinning and fading towards the tail.
class Trail : public Painted {
public:
    static void Describe(Description<Trail>& type);

    /// Forgets the way so far: for after a jump.
    void Clear() { points_.clear(); }

    void OnLateFrame() override;
    void OnDisable() override { Clear(); }
    void Draw(DrawList& list, const DrawState& state) override;

    Sprite sprite;      ///< Stretched along it, with its right edge at the head.
    float time = 0.3f;  ///< Seconds that a point lasts.
    float width = 40;   ///< Art units.
    float endWidth = 0;
    bool emitting = true;
    Timebase timebase = Timebase::Game;

private:
    struct Point {
        Vec2 position;
        float age;
    };

    std::vector<Point> points_;  ///< From the tail to the head.
    Mesh ribbon_;
};

}  // namespace lark
