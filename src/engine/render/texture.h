#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "platform/graphics.h"

namespace lark {

/// Pixels that are given to the graphics driver when they are drawn, and taken back when they no longer are.
class Texture {
public:
    /// An atlas page, read from a resource each time that it is needed.
    explicit Texture(std::string resource) : resource_(std::move(resource)) {}
    explicit Texture(platform::Bitmap pixels) : pixels_(std::move(pixels)) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// Loads it if need be. 0 when it cannot be read, or while its page is being read in the background.
    platform::TextureId Use();
    /// In pixels; known once it has been loaded.
    Vec2 size() const { return size_; }

    /// Asks that loading finds out whether these texels are all opaque.
    void WatchOpacity(const Rect& texels) { regions_.push_back({texels}); }
    bool IsOpaque(const Rect& texels) const;

    /// Copies `patch` into a texture that was made from pixels, with its top left at `place`.
    void Paste(const platform::Bitmap& patch, glm::ivec2 place);

    /// Call before each frame is drawn. Uploads the pages that have been read. With `inBackground`, a page first used
    /// in this frame is read on a worker and uploaded a band of rows in each frame, and appears once it is all in;
    /// without, every page used is loaded at once.
    static void BeginFrame(bool inBackground);
    /// Waits for the pages that are being read, and uploads them.
    static void FinishLoading();
    /// Call after each frame that was drawn. Drops what has not been drawn for some seconds.
    static void EndFrame();
    /// After a change of scene: drops whatever the next frame does not draw.
    static void DropUnusedSoon();
    /// Drops every texture and every page being read, so that each is loaded anew when it is next drawn: a run's
    /// textures may not outlive its graphics driver.
    static void DropAll();

private:
    struct Region {
        Rect texels;
        bool opaque = false;
    };

    struct PageFile;
    struct Band;

    void Load();
    void AskForPage();
    static void ReadNextPage();
    static void ReadBand(const std::shared_ptr<PageFile>& file);
    static void Receive(const std::shared_ptr<PageFile>& file, Band& band);
    /// Drawn in this frame or the last.
    bool IsStillDrawn() const;
    void Take(const std::optional<platform::Bitmap>& page);
    void TakeBand(const Band& band);
    void Upload(const platform::Bitmap& pixels);
    void Drop();

    std::string resource_;
    platform::Bitmap pixels_;
    std::vector<Region> regions_;
    platform::TextureId id_ = 0;
    Vec2 size_{};
    int64_t lastFrame_ = -1;
    bool unreadable_ = false;
    bool loading_ = false;
};

/// Unpacks an atlas page: its width and height, then runs of transparent and of literal pixels.
/// Read a run at a time, so that the file is never held beside its pixels.
std::optional<platform::Bitmap> DecodeAtlasPage(std::istream& file);

}  // namespace lark
