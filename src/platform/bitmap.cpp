/*
 * Converts between PNG or JPEG content and bitmaps whose colours are premultiplied by alpha.
 * Decoding checks the type and size before any pixels are read, then converts to RGBA and
 * premultiplies. Encoding undoes the premultiplication on a copy and collects the PNG in a string.
 * An empty string means failure, and `SavePng` relies on that.
 */
#include "platform/bitmap.h"

#include <algorithm>
#include <fstream>
#include <limits>

#include <SDL_image.h>
#include <stb_image.h>

#include "platform/sdl_pointer.h"

namespace lark::platform {
namespace {

using Surface = SdlPointer<SDL_Surface, SDL_FreeSurface>;
using Stream = SdlPointer<SDL_RWops, SDL_RWclose>;

void Premultiply(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i < rgba.size(); i += 4) {
        // Adding 127 rounds to the nearest value: 3 at alpha 128 gives (384 + 127) / 255 = 2,
        // where plain division gives 1.
        for (size_t c = i; c < i + 3; ++c) rgba[c] = static_cast<uint8_t>((rgba[c] * rgba[i + 3] + 127) / 255);
    }
}

void Unpremultiply(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i < rgba.size(); i += 4) {
        const int alpha = rgba[i + 3];
        // Alpha 0 would divide by zero, and alpha 255 changes nothing.
        if (alpha == 0 || alpha == 255) continue;
        // A channel above its alpha would overflow a byte: 200 at alpha 100 gives 510, which is
        // held at 255.
        for (size_t c = i; c < i + 3; ++c) rgba[c] = static_cast<uint8_t>(std::min(255, rgba[c] * 255 / alpha));
    }
}

/// Reads the size from the header alone, so that a picture too large costs no pixels.
bool FitsATexture(std::string_view file) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The length is compared first because stb_image takes it as an `int`.
    return file.size() <= static_cast<size_t>(std::numeric_limits<int>::max()) &&
           stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()), &width,
                                 &height, &channels) &&
           std::max(width, height) <= kMaxTextureSide;
}

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

std::optional<Bitmap> DecodeImage(std::string_view file) {
    const Stream stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())));
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get())) || !FitsATexture(file)) return std::nullopt;
    // SDL_FALSE leaves the closing to `stream`, which would otherwise close it a second time.
    const Surface decoded(IMG_Load_RW(stream.get(), SDL_FALSE));
    if (!decoded || std::max(decoded->w, decoded->h) > kMaxTextureSide) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;

    Bitmap bitmap({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row, since `pitch` may be larger than the width times 4.
        std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4, bitmap.At(0, y));
    }
    Premultiply(bitmap.bytes);
    return bitmap;
}

std::string EncodePng(const Bitmap& bitmap) {
    std::vector<uint8_t> rgba = bitmap.bytes;
    Unpremultiply(rgba);
    // The surface borrows the pixels of `rgba`, which is declared earlier and so outlives it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), bitmap.size.x, bitmap.size.y, 32,
                                                             bitmap.size.x * 4, SDL_PIXELFORMAT_RGBA32));
    std::string file;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &file;
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, SDL_FALSE) != 0) file.clear();
    return file;
}

bool SavePng(const Bitmap& bitmap, const std::string& path) {
    const std::string file = EncodePng(bitmap);
    // The flush comes before `good`, so that a write that fails only when the buffer is emptied
    // still counts.
    return !file.empty() && std::ofstream(path, std::ios::binary).write(file.data(), std::ssize(file)).flush().good();
}

}  // namespace lark::platform
