#pragma once

#include <cstdint>

#include "files.h"

namespace lark::assets {

/// Pixels from the top left.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Premultiplied RGBA8, rows from the top. A transparent pixel is therefore zero.
class Image {
public:
    Image(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}
    static Image FromPng(const fs::path& path);

    Area Whole() const { return {0, 0, width_, height_}; }
    /// What has pixels, and one clear pixel around it so that a turned sprite keeps a smooth edge.
    Area Painted() const;
    /// Around the pixels of `part` that are nearly opaque, which shadows and glows are not. Empty when there are none.
    Area Solid(Area part) const;

    /// Copies a part of `source` to (x, y), and repeats its edge `extrusion` pixels outward.
    void Paste(const Image& source, Area part, int x, int y, int extrusion);

    /// The bytes of a .page file.
    std::string EncodePage() const;

private:
    uint32_t At(int x, int y) const { return pixels_[y * width_ + x]; }

    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
};

}  // namespace lark::assets
