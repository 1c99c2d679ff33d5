/*
 * Decodes PNG files to premultiplied pixels, measures the parts that matter, copies them onto
 * larger pages and encodes the result. FromPng makes a fully transparent pixel zero, and both
 * Painted and EncodePage rely on that to recognise empty space. Areas and positions are not
 * checked against the image, so callers must keep them inside it.
 */
#include "image.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <stdexcept>

#include <stb_image.h>

namespace lark::assets {

static_assert(std::endian::native == std::endian::little, "pages are written straight from memory");

Image Image::FromPng(const fs::path& path) {
    int width = 0;
    int height = 0;
    // The 4 asks for RGBA whatever channels the file has, which the loop's step of four bytes
    // depends on.
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(stbi_load(path.c_str(), &width, &height, nullptr, 4),
                                                          stbi_image_free);
    if (!bytes) throw std::runtime_error("cannot decode " + path.string());

    Image image(width, height);
    const stbi_uc* rgba = bytes.get();
    for (uint32_t& pixel : image.pixels_) {
        const uint32_t alpha = rgba[3];
        // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain
        // division would give 100. At alpha 0 the result is 0.
        const auto times = [alpha](uint32_t channel) { return (channel * alpha + 127) / 255; };
        pixel = times(rgba[0]) | times(rgba[1]) << 8 | times(rgba[2]) << 16 | alpha << 24;
        rgba += 4;
    }
    return image;
}

Area Image::Painted() const {
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (At(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // An image with nothing painted still yields one pixel, so that its area is never empty.
    if (right < 0) return {0, 0, 1, 1};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // The end is exclusive, hence + 2 for one clear pixel: paint in columns 5 to 9 of 20 gives
    // left 4, end 11, width 7.
    return {left, top, std::min(right + 2, width_) - left, std::min(bottom + 2, height_) - top};
}

Area Image::Solid(Area part) const {
    constexpr uint32_t kLeastAlpha = 200;
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = part.y; y < part.y + part.height; ++y) {
        for (int x = part.x; x < part.x + part.width; ++x) {
            if (At(x, y) >> 24 < kLeastAlpha) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? Area{} : Area{left, top, right + 1 - left, bottom + 1 - top};
}

void Image::Paste(const Image& source, Area part, int x, int y, int extrusion) {
    for (int row = -extrusion; row < part.height + extrusion; ++row) {
        // Clamping repeats the edge: with 10 rows and an extrusion of 2, rows -2 and -1 read row
        // 0, and rows 10 and 11 read row 9. The target needs that much room around (x, y).
        const int sourceY = part.y + std::clamp(row, 0, part.height - 1);
        for (int column = -extrusion; column < part.width + extrusion; ++column) {
            const int sourceX = part.x + std::clamp(column, 0, part.width - 1);
            pixels_[(y + row) * width_ + x + column] = source.At(sourceX, sourceY);
        }
    }
}

std::string Image::EncodePage() const {
    std::string bytes;
    const auto putWords = [&](const uint32_t* words, size_t count) {
        bytes.append(reinterpret_cast<const char*>(words), count * sizeof(uint32_t));
    };
    const auto put = [&](uint32_t word) { putWords(&word, 1); };

    put(width_);
    put(height_);
    // Writes pairs of counts, zeros then literals, followed by the literals. Pixels 0 0 0 a b 0
    // become 3 2 a b 1 0, so a page that ends in zeros closes with a literal count of 0.
    for (auto run = pixels_.begin(); run != pixels_.end();) {
        const auto literals = std::find_if(run, pixels_.end(), [](uint32_t pixel) { return pixel != 0; });
        const auto end = std::find(literals, pixels_.end(), 0u);
        put(literals - run);
        put(end - literals);
        putWords(std::to_address(literals), end - literals);
        run = end;
    }
    return bytes;
}

}  // namespace lark::assets
