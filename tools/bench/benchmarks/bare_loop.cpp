/*
 * Builds 300 textured squares by hand, draws them offscreen through the platform's graphics alone,
 * and reports the first frame, the median frame and the peak memory. The figures go under the
 * shared kBare names, by which other benchmarks look them up in AddBeside.
 */
#include "bench/bench.h"
#include "bench/meters.h"
#include "platform/graphics.h"
#include "platform/random.h"

namespace lark::bench {
namespace {

using namespace platform;

constexpr glm::ivec2 kFrameSize{720, 1280};
constexpr int kSprites = 300;
constexpr int kSpriteSide = 80;

/// The yardstick: blended sprites in one draw call, with no engine, files or text.
void Measure(Report& report) {
    // Started before the graphics, so the first frame's figure also pays for the context, the
    // texture and the geometry.
    const Stopwatch sinceStart;
    Graphics graphics(Graphics::Target::Offscreen);
    Bitmap picture(glm::ivec2(128));
    std::ranges::fill(picture.bytes, 200);
    const DrawCall call{{Shading::Textured, graphics.CreateTexture(picture), {{}, kFrameSize}}, kSprites * 6};

    RandomSource random;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    for (uint32_t sprite = 0; sprite < kSprites; ++sprite) {
        // With values from 0 to 1 the place is at most 640, 1200, so the whole square stays inside
        // the frame.
        const glm::vec2 place = glm::vec2{random.Value(), random.Value()} * glm::vec2(kFrameSize - kSpriteSide);
        for (const glm::vec2 corner : {glm::vec2(0, 0), {1, 0}, {1, 1}, {0, 1}}) {
            vertices.push_back({place + corner * float{kSpriteSide}, corner, {255, 255, 255, 255}});
        }
        // Two triangles share four corners: sprite 2 gives 8, 9, 10, 8, 10, 11. Six indices a
        // sprite must match the count in `call`.
        for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(sprite * 4 + corner);
    }

    const auto frame = [&] {
        graphics.Draw({.size = kFrameSize, .vertices = vertices, .indices = indices, .calls = {&call, 1}});
        graphics.Finish();
    };
    frame();
    report.Add(kBareFirstFrame, sinceStart.Milliseconds(), "ms");
    report.Add(kBareFrame, MedianMilliseconds(200, frame), "ms");
    report.Add(kBareMemory, PeakMegabytes(), "MB");
}

const Benchmark kBenchmark(kBare, Measure);

}  // namespace
}  // namespace lark::bench
