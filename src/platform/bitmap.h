#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace lark::platform {

/// Pixels in rows from the top.
struct Bitmap {
    /// The value is the number of bytes a pixel takes.
    enum class Format { Alpha = 1, PremultipliedRgba = 4 };

    glm::ivec2 size{};
    Format format = Format::PremultipliedRgba;
    std::vector<uint8_t> bytes;

    Bitmap() = default;
    /// Fully transparent.
    explicit Bitmap(glm::ivec2 size, Format format = Format::PremultipliedRgba)
        : size(size), format(format), bytes(Offset(0, size.y)) {}

    uint8_t* At(int x, int y) { return bytes.data() + Offset(x, y); }
    const uint8_t* At(int x, int y) const { return bytes.data() + Offset(x, y); }
    size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * size.x + x) * static_cast<size_t>(format); }
};

/// The longest side of a texture that every device can hold.
inline constexpr int kMaxTextureSide = 4096;

/// From the content of a PNG or JPEG file. Empty for anything else, and for a picture too large to draw.
std::optional<Bitmap> DecodeImage(std::string_view file);
/// The content of a PNG file that shows an RGBA bitmap.
std::string EncodePng(const Bitmap& bitmap);
bool SavePng(const Bitmap& bitmap, const std::string& path);

}  // namespace lark::platform
