#include "engine/render/texture.h"

#include <deque>
#include <utility>

#include "platform/log.h"
#include "platform/resources.h"
#include "platform/worker.h"

namespace lark {
namespace {

using platform::Bitmap;
using platform::Graphics;

/// Long enough that an effect seen every few moves is not loaded for each.
constexpr int64_t kFramesKept = 30 * 60;

int64_t frame = 0;
bool dropAtEndOfFrame = false;
bool inBackground = false;

/// Never freed: a texture may be a static that ends after this file's own.
std::vector<Texture*>& Loaded() {
    static auto& loaded = *new std::vector<Texture*>;
    return loaded;
}

/// The pages asked for in the background. They are read one at a time, so that no more than one decoded page waits
/// for its upload.
struct PageReads {
    platform::Worker worker;
    std::deque<Texture*> waiting;
    /// Whose page the worker is reading: null once that texture is gone, and the page is then thrown away.
    Texture* reader = nullptr;
    bool busy = false;
};

/// Never freed, for the same reason.
PageReads& Reads() {
    static auto& reads = *new PageReads;
    return reads;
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

bool TakePair(std::istream& file, std::array<uint32_t, 2>& pair) {
    return static_cast<bool>(file.read(reinterpret_cast<char*>(pair.data()), sizeof pair));
}

}  // namespace

std::optional<Bitmap> DecodeAtlasPage(std::istream& file) {
    std::array<uint32_t, 2> pair{};
    if (!TakePair(file, pair) || std::max(pair[0], pair[1]) > platform::kMaxTextureSide) return std::nullopt;

    Bitmap page(glm::ivec2(pair[0], pair[1]));
    for (size_t filled = 0; filled < page.bytes.size();) {
        if (!TakePair(file, pair)) return std::nullopt;
        filled += size_t{pair[0]} * 4;
        const size_t literal = size_t{pair[1]} * 4;
        if (filled + literal > page.bytes.size()) return std::nullopt;
        if (!file.read(reinterpret_cast<char*>(page.bytes.data() + filled), static_cast<std::streamsize>(literal))) {
            return std::nullopt;
        }
        filled += literal;
    }
    return page;
}

Texture::~Texture() {
    Drop();
    if (!loading_) return;
    std::erase(Reads().waiting, this);
    if (Reads().reader == this) Reads().reader = nullptr;
}

platform::TextureId Texture::Use() {
    if (loading_ && !inBackground) FinishLoading();
    if (lastFrame_ != frame && !unreadable_ && !loading_ && !Graphics::Get().Holds(id_)) {
        if (inBackground && !resource_.empty()) {
            AskForPage();
        } else {
            Load();
        }
    }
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

void Texture::BeginFrame(bool background) {
    Reads().worker.Deliver();
    inBackground = background;
}

void Texture::FinishLoading() {
    while (Reads().busy) {
        Reads().worker.Wait(std::chrono::hours{1});
        Reads().worker.Deliver();
    }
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
    Take(DecodeAtlasPage(*platform::Resources::Get().Open(resource_)));
}

void Texture::AskForPage() {
    Drop();
    lastFrame_ = frame;
    loading_ = true;
    Reads().waiting.push_back(this);
    ReadNextPage();
}

void Texture::ReadNextPage() {
    PageReads& reads = Reads();
    while (!reads.busy && !reads.waiting.empty()) {
        Texture* next = reads.waiting.front();
        reads.waiting.pop_front();
        if (!next->IsStillDrawn()) {
            next->loading_ = false;
            continue;
        }
        reads.reader = next;
        reads.busy = true;
        reads.worker.Post([file = platform::Resources::Get().Open(next->resource_)]() -> platform::Worker::Answer {
            return [page = DecodeAtlasPage(*file)]() mutable { Receive(std::move(page)); };
        });
    }
}

void Texture::Receive(std::optional<Bitmap> page) {
    PageReads& reads = Reads();
    reads.busy = false;
    if (Texture* texture = std::exchange(reads.reader, nullptr)) {
        texture->loading_ = false;
        if (!page || texture->IsStillDrawn()) texture->Take(page);
    }
    page.reset();
    ReadNextPage();
}

bool Texture::IsStillDrawn() const {
    return lastFrame_ >= frame - 1;
}

void Texture::Take(const std::optional<Bitmap>& page) {
    if (page) return Upload(*page);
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
