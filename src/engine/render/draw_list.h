#pragma once

#include <span>
#include <vector>

#include "engine/math/affine.h"
#include "engine/render/paint.h"
#include "platform/graphics.h"

namespace lark {

/// The batcher: gathers a frame's polygons into as few draw calls as give the same picture. It keeps its memory from
/// frame to frame. shapes.h and `TextLayout` draw into it.
class DrawList {
public:
    struct Corner {
        Vec2 position{};
        Vec2 uv{};
        Color tint;
    };

    /// What fills a polygon.
    struct Fill {
        platform::Shading shading = platform::Shading::Flat;
        platform::TextureId texture = 0;
        std::array<float, 3> effect{};
        Color color;
        bool additive = false;
    };

    /// Starts an empty frame, whose view is pixels from the bottom left.
    void Begin(glm::ivec2 pixelSize, Color background);
    /// Says where the space of what follows lies in the frame, and which pixels it may touch.
    void SetView(const Affine& toPixels, const Rect& viewport);
    /// Hides whatever follows outside a rectangle of the view's space.
    void SetClip(const Rect& clip);
    void ClearClip();

    /// Whether any of `rect`, placed by `transform`, could be seen.
    bool Shows(const Rect& rect, const Affine& transform) const;
    /// How many pixels long a unit is under `transform`.
    float PixelsPerUnit(const Affine& transform) const;

    /// Adds a convex polygon.
    void Add(std::span<const Corner> corners, const Affine& transform, const Fill& fill);

    /// Hands the frame to the graphics driver.
    void Submit();
    int drawCalls() const { return static_cast<int>(calls_.size()); }

private:
    struct Polygon {
        uint32_t call = 0;
        uint32_t corners = 0;
    };

    void SetScissor(const Rect& pixels);
    uint32_t CallFor(const platform::Material& material, const Rect& bounds);

    glm::ivec2 pixelSize_{};
    Color background_;
    Affine view_;
    Rect viewport_;
    Rect visible_;
    platform::PixelRect scissor_;

    std::vector<platform::Vertex> vertices_;
    std::vector<Polygon> polygons_;
    std::vector<Rect> callBounds_;  ///< In pixels, around all that each call draws.
    std::vector<platform::DrawCall> calls_;
    std::vector<uint32_t> cursors_;
    std::vector<uint32_t> indices_;
};

}  // namespace lark
