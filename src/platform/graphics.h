#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include <glm/vec2.hpp>

#include "platform/bitmap.h"
#include "platform/service.h"

namespace lark::platform {

/// Never reused in a run. 0 is no texture.
using TextureId = uint32_t;

/// What becomes of a pixel. Each is a program of its own, since a software driver pays for every branch.
enum class Shading : uint8_t {
    Flat,           ///< The vertex colour.
    Textured,       ///< The texel times the vertex colour.
    Shrunk,         ///< As `Textured`, with the mean of four texels that lie `effect` away.
    Opaque,         ///< The texel, written without blending.
    DistanceField,  ///< The vertex colour, covering `texel * effect[0] + effect[1]` of the pixel.
    HueShifted,     ///< As `Textured`, after a turn about grey: `effect` is its cosine and sine, then a gain.
};

struct Vertex {
    glm::vec2 position{};  ///< Pixels from the bottom left.
    glm::vec2 uv{};
    std::array<uint8_t, 4> color{};  ///< Premultiplied, so an alpha of 0 adds light.
    std::array<float, 3> effect{};
};

/// Whole pixels, from the bottom left.
struct PixelRect {
    glm::ivec2 origin{};
    glm::ivec2 size{};

    bool operator==(const PixelRect&) const = default;
};

/// Triangles with equal materials can share a draw call.
struct Material {
    Shading shading = Shading::Flat;
    TextureId texture = 0;
    PixelRect scissor;

    bool operator==(const Material&) const = default;
};

struct DrawCall {
    Material material;
    uint32_t indexCount = 0;
};

/// The calls take their indices one after another.
struct FrameGeometry {
    glm::ivec2 size{};
    std::array<float, 3> background{};
    std::span<const Vertex> vertices;
    std::span<const uint32_t> indices;
    std::span<const DrawCall> calls;
};

/// OpenGL ES, as much of it as the batcher needs.
class Graphics final : public Service<Graphics> {
public:
    enum class Target {
        Window,    ///< The context of the installed display.
        Offscreen  ///< A context of its own, made when first needed: most headless runs draw nothing.
    };

    explicit Graphics(Target target);
    ~Graphics() override;

    /// Whether anyone sees the frames, and so whether each is worth drawing.
    bool IsOnScreen() const { return target_ == Target::Window; }

    TextureId CreateTexture(const Bitmap& bitmap);
    /// Its pixels are undefined until each is given by `UpdateTexture`.
    TextureId CreateTexture(glm::ivec2 size, Bitmap::Format format);
    /// Does nothing to a texture that it does not hold.
    void UpdateTexture(TextureId texture, const Bitmap& patch, glm::ivec2 topLeft);
    void DestroyTexture(TextureId texture);
    bool Holds(TextureId texture) const;
    size_t TextureBytes() const;

    void Draw(const FrameGeometry& frame);
    /// Waits until the driver has done all that it was given.
    void Finish();
    /// Part of the frame that was drawn last and has not been presented yet.
    Bitmap ReadPixels(const PixelRect& area);

private:
    class Device;
    Device& device();
    TextureId CreateTexture(glm::ivec2 size, Bitmap::Format format, const uint8_t* pixels);

    Target target_;
    std::unique_ptr<Device> device_;
};

}  // namespace lark::platform
