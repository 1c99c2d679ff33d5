/*
 * Saves what the renderer shows as PNG files, either one capture at full size or a sheet of shrunk
 * captures taken at intervals.
 */
#include "tool/pictures.h"

#include "engine/render/scene_renderer.h"

namespace lark::tool {
namespace {

using platform::Bitmap;

/// A strip's frames are this many times smaller than the screen.
constexpr int kShrink = 3;
constexpr int kFramesInRow = 8;
constexpr int kMostFrames = 64;

void Save(const Bitmap& picture, const std::string& path) {
    if (!platform::SavePng(picture, path)) throw Failure("cannot write {}", path);
}

// Averages each block of 3 by 3 pixels, channel by channel. Pixels left over at the right and
// bottom are dropped: a width of 1280 gives 426 and leaves out two columns.
void PasteShrunk(const Bitmap& frame, Bitmap& sheet, glm::ivec2 corner) {
    for (int y = 0; y < frame.size.y / kShrink; ++y) {
        for (int x = 0; x < frame.size.x / kShrink; ++x) {
            for (int channel = 0; channel < static_cast<int>(frame.format); ++channel) {
                int sum = 0;
                for (int i = 0; i < kShrink * kShrink; ++i) {
                    sum += frame.At(x * kShrink + i % kShrink, y * kShrink + i / kShrink)[channel];
                }
                sheet.At(corner.x + x, corner.y + y)[channel] = static_cast<uint8_t>(sum / (kShrink * kShrink));
            }
        }
    }
}

}  // namespace

void Shot(Driver&, Words arguments) {
    Save(SceneRenderer::Capture(), arguments[0]);
}

void Strip(Driver& driver, Words arguments) {
    const float wanted = ReadNumber(arguments[1]);
    if (wanted < 1 || wanted > kMostFrames) throw Failure("a strip has 1 to {} frames", kMostFrames);
    // A fraction is cut off, so 2.7 gives two frames.
    const int count = static_cast<int>(wanted);
    const float interval = ReadNumber(arguments[2]);
    // The rows are rounded up: 20 frames need 8 by 3 cells, and 3 frames just 3 by 1.
    const glm::ivec2 grid{std::min(count, kFramesInRow), (count + kFramesInRow - 1) / kFramesInRow};

    Bitmap sheet;
    for (int index = 0; index < count; ++index) {
        if (index > 0) driver.Wait(interval);
        const Bitmap frame = SceneRenderer::Capture();
        // The extra pixel separates neighbouring frames.
        const glm::ivec2 pitch = frame.size / kShrink + 1;
        if (index == 0) sheet = Bitmap(pitch * grid);
        // Frames run left to right, then down: in rows of eight, index 10 lands in column 2 of row
        // 1.
        PasteShrunk(frame, sheet, pitch * glm::ivec2{index % grid.x, index / grid.x});
    }
    Save(sheet, arguments[0]);
}

}  // namespace lark::tool
