#include "engine/render/texture.h"

#include <cstring>

#include "platform/log.h"
#include "platform/resources.h"

namespace lark {
namespace {

using platform::Bitmap;
using platform::Graphics;

/// Long enough that an effect seen every few moves is not loaded for each.
constexpr int64_t kFramesKept = 30 * 60;

int64_t frame = 0;
bool dropAtEndOfFrame = false;

/// Never freed: a texture may be a static that ends after this file's own.
std::vector<Texture*>& Loaded() {
    static auto& loaded = *new std::vector<Texture*>;
    return loaded;
}

bool AllOpaque(const Bitmap& pixels, const Rect& texels) {
    if (texels.Intersection({{}, pixels.size}) != texels) return false;
    const glm::ivec2 min(texels.min);
    const glm::ivec2 max(texels.max);
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) {
            if (pixels.At(x, y)[3] != 255) return false;
        }
    }
    return true;
}

bool TakePair(std::string_view& file, std::array<uint32_t, 2>& pair) {
    if (file.size() < sizeof pair) return false;
    std::memcpy(pair.data(), file.data(), sizeof pair);
    file.remove_prefix(sizeof pair);
    return true;
}

}  // namespace

std::optional<Bitmap> DecodeAtlasPage(std::string_view file) {
    std::array<uint32_t, 2> pair{};
    if (!TakePair(file, pair) || std::max(pair[0], pair[1]) > platform::kMaxTextureSide) return std::nullopt;

    Bitmap page(glm::ivec2(pair[0], pair[1]));
    for (size_t filled = 0; filled < page.bytes.size();) {
        if (!TakePair(file, pair)) return std::nullopt;
        filled += size_t{pair[0]} * 4;
        const size_t literal = size_t{pair[1]} * 4;
        if (literal > file.size() || filled + literal > page.bytes.size()) return std::nullopt;
        std::memcpy(page.bytes.data() + filled, file.data(), literal);
        file.remove_prefix(literal);
        filled += literal;
    }
    return page;
}

Texture::~Texture() {
    Drop();
}

platform::TextureId Texture::Use() {
    if (lastFrame_ != frame && !unreadable_ && !Graphics::Get().Holds(id_)) Load();
    lastFrame_ = frame;
    return id_;
}

bool Texture::IsOpaque(const Rect& texels) const {
    return std::ranges::any_of(regions_,
                               [&](const Region& region) { return region.opaque && region.texels == texels; });
}

void Texture::Paste(const Bitmap& patch, glm::ivec2 place) {
    for (int y = 0; y < patch.size.y; ++y) {
        std::copy(patch.At(0, y), patch.At(0, y + 1), pixels_.At(place.x, place.y + y));
    }
    Graphics::Get().UpdateTexture(id_, patch, place);
}

void Texture::EndFrame() {
    const int64_t oldestKept = dropAtEndOfFrame ? frame : frame - kFramesKept;
    for (size_t i = Loaded().size(); i-- > 0;) {
        if (Loaded()[i]->lastFrame_ < oldestKept) Loaded()[i]->Drop();
    }
    dropAtEndOfFrame = false;
    ++frame;
}

void Texture::DropUnusedSoon() {
    dropAtEndOfFrame = true;
}

void Texture::Load() {
    Drop();
    if (resource_.empty()) return Upload(pixels_);
    if (const auto page = DecodeAtlasPage(platform::Resources::Get().Read(resource_).value_or(""))) {
        return Upload(*page);
    }
    unreadable_ = true;
    Log::Fault("{}: missing or damaged", resource_);
}

void Texture::Upload(const Bitmap& pixels) {
    id_ = Graphics::Get().CreateTexture(pixels);
    size_ = pixels.size;
    for (Region& region : regions_) region.opaque = AllOpaque(pixels, region.texels);
    Loaded().push_back(this);
}

void Texture::Drop() {
    if (id_ == 0) return;
    if (Graphics::IsInstalled()) Graphics::Get().DestroyTexture(id_);
    std::erase(Loaded(), this);
    id_ = 0;
    lastFrame_ = -1;
}

}  // namespace lark
