#include "engine/render/texture.h"

#include <deque>
#include <utility>

#include "engine/run_reset.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/worker.h"

namespace lark {
namespace {

using platform::Bitmap;
using platform::Graphics;

/// Long enough that an effect seen every few moves is not loaded for each.
constexpr int64_t kFramesKept = 30 * 60;
/// A page read in the background is uploaded this many rows at a time, so that no more than a band of it is ever held
/// beside the driver's copy.
constexpr int kBandRows = 128;

int64_t frame = 0;
bool dropAtEndOfFrame = false;
bool inBackground = false;

/// Never freed: a texture may be a static that ends after this file's own.
std::vector<Texture*>& Loaded() {
    static auto& loaded = *new std::vector<Texture*>;
    return loaded;
}

/// The pages asked for in the background. They are read one at a time and a band at a time, so that no more than one
/// decoded band waits for its upload.
struct PageReads {
    platform::Worker worker;
    std::deque<Texture*> waiting;
    /// Whose page the worker is reading: null once that texture is gone, and the rest of the page is then thrown away.
    Texture* reader = nullptr;
    /// Made with the first band of the page and handed to its reader with the last.
    platform::TextureId building = 0;
    bool busy = false;
};

/// Never freed, for the same reason.
PageReads& Reads() {
    static auto& reads = *new PageReads;
    return reads;
}

const RunReset kDropTextures{[] { Texture::DropAll(); }};

bool IsWithin(const Rect& texels, glm::ivec2 size) {
    return texels.Intersection({{}, size}) == texels;
}

/// Whether the texels of a region that lie in a band of rows, whose first is `top`, are all opaque.
bool AllOpaque(const Bitmap& band, int top, const Rect& texels) {
    const glm::ivec2 min(texels.min);
    const glm::ivec2 max(texels.max);
    for (int y = std::max(min.y, top); y < std::min(max.y, top + band.size.y); ++y) {
        for (int x = min.x; x < max.x; ++x) {
            if (band.At(x, y - top)[3] != 255) return false;
        }
    }
    return true;
}

bool TakePair(std::istream& file, std::array<uint32_t, 2>& pair) {
    return static_cast<bool>(file.read(reinterpret_cast<char*>(pair.data()), sizeof pair));
}

/// Unpacks a page a band of rows at a time. A run may go on from one band into the next.
class PageReader {
public:
    /// The next `rows` rows, or fewer at the end of the page. Empty when the file is damaged.
    std::optional<Bitmap> Next(std::istream& file, int rows) {
        std::array<uint32_t, 2> pair{};
        if (!std::exchange(begun_, true)) {
            if (!TakePair(file, pair) || std::max(pair[0], pair[1]) > platform::kMaxTextureSide) return std::nullopt;
            size_ = glm::ivec2(pair[0], pair[1]);
        }
        Bitmap band({size_.x, std::min(rows, size_.y - row_)});
        row_ += band.size.y;
        for (size_t filled = 0; filled < band.bytes.size();) {
            if (transparent_ == 0 && literal_ == 0) {
                if (!TakePair(file, pair)) return std::nullopt;
                transparent_ = size_t{pair[0]} * 4;
                literal_ = size_t{pair[1]} * 4;
            }
            const size_t skipped = std::min(transparent_, band.bytes.size() - filled);
            transparent_ -= skipped;
            filled += skipped;
            const size_t copied = std::min(literal_, band.bytes.size() - filled);
            if (!file.read(reinterpret_cast<char*>(band.bytes.data() + filled), static_cast<std::streamsize>(copied))) {
                return std::nullopt;
            }
            literal_ -= copied;
            filled += copied;
        }
        if (IsDone() && transparent_ + literal_ > 0) return std::nullopt;
        return band;
    }

    glm::ivec2 size() const { return size_; }
    /// The rows read so far.
    int row() const { return row_; }
    bool IsDone() const { return begun_ && row_ == size_.y; }

private:
    glm::ivec2 size_{};
    int row_ = 0;
    /// Bytes left of the run being unpacked.
    size_t transparent_ = 0;
    size_t literal_ = 0;
    bool begun_ = false;
};

}  // namespace

/// Owned by the jobs that read the page, one band after another.
struct Texture::PageFile {
    std::shared_ptr<std::istream> stream;
    PageReader reader;
};

struct Texture::Band {
    std::optional<Bitmap> pixels;  ///< Empty when the file is damaged.
    glm::ivec2 page{};
    int top = 0;
    bool last = false;
};

std::optional<Bitmap> DecodeAtlasPage(std::istream& file) {
    return PageReader().Next(file, platform::kMaxTextureSide);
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

void Texture::DropAll() {
    PageReads& reads = Reads();
    if (reads.reader) reads.reader->loading_ = false;
    reads.reader = nullptr;
    for (Texture* waiting : reads.waiting) waiting->loading_ = false;
    reads.waiting.clear();
    // The page being read is thrown away as it arrives, since it has no reader now.
    while (reads.busy) {
        reads.worker.Wait(std::chrono::hours{1});
        reads.worker.Deliver();
    }
    while (!Loaded().empty()) Loaded().back()->Drop();
    dropAtEndOfFrame = false;
    inBackground = false;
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
        ReadBand(std::make_shared<PageFile>(platform::Resources::Get().Open(next->resource_)));
    }
}

void Texture::ReadBand(const std::shared_ptr<PageFile>& file) {
    Reads().worker.Post([file]() -> platform::Worker::Answer {
        Band band{.top = file->reader.row()};
        band.pixels = file->reader.Next(*file->stream, kBandRows);
        band.page = file->reader.size();
        band.last = !band.pixels || file->reader.IsDone();
        return [file, band = std::move(band)]() mutable { Receive(file, band); };
    });
}

void Texture::Receive(const std::shared_ptr<PageFile>& file, Band& band) {
    PageReads& reads = Reads();
    Texture* texture = reads.reader;
    if (texture && (!band.pixels || texture->IsStillDrawn())) {
        texture->TakeBand(band);
        band.pixels.reset();
        if (!band.last) return ReadBand(file);
    }
    if (reads.building != 0 && Graphics::IsInstalled()) Graphics::Get().DestroyTexture(reads.building);
    reads.building = 0;
    if (texture) texture->loading_ = false;
    reads.reader = nullptr;
    reads.busy = false;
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

void Texture::TakeBand(const Band& band) {
    if (!band.pixels) return Take(std::nullopt);
    PageReads& reads = Reads();
    if (band.top == 0) {
        reads.building = Graphics::Get().CreateTexture(band.page, band.pixels->format);
        for (Region& region : regions_) region.opaque = IsWithin(region.texels, band.page);
    }
    Graphics::Get().UpdateTexture(reads.building, *band.pixels, {0, band.top});
    for (Region& region : regions_) region.opaque = region.opaque && AllOpaque(*band.pixels, band.top, region.texels);
    if (!band.last) return;
    id_ = std::exchange(reads.building, 0);
    size_ = band.page;
    Loaded().push_back(this);
}

void Texture::Upload(const Bitmap& pixels) {
    id_ = Graphics::Get().CreateTexture(pixels);
    size_ = pixels.size;
    for (Region& region : regions_) {
        region.opaque = IsWithin(region.texels, pixels.size) && AllOpaque(pixels, 0, region.texels);
    }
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
