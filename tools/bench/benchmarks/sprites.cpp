/*
 * Scatters sprites of four pictures over the camera's view and times whole frames with 300 and
 * then 1,000 of them. Beside the bare loop's 300 sprites, the first figure shows what the engine
 * adds.
 */
#include "bench/bench.h"
#include "bench/headless_run.h"
#include "bench/meters.h"
#include "engine/render/camera.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"
#include "platform/random.h"

namespace lark::bench {
namespace {

void Scatter(int count) {
    static constexpr std::array kSprites{"ui/coin", "ui/heart", "ui/star", "ui/gift"};
    // A main camera must exist by now, which is why Measure makes it before it scatters anything.
    const Rect view = Camera::Main()->View();
    for (int i = 0; i < count; ++i) {
        Object& object = Object::Create("Sprite");
        object.transform().position = view.At({Random().Value(), Random().Value()});
        object.Add<SpriteRenderer>().sprite = Sprite::Find(Random().Pick(kSprites));
    }
}

void Measure(Report& report) {
    HeadlessRun run;
    const auto frame = [&] { run.Frame(); };
    Object::Create("Camera").Add<Camera>().orthographicSize = 9.6f;

    Scatter(300);
    report.AddBeside("300 sprites: frame", MedianMilliseconds(200, frame), "ms", kBareFrame);
    // Adds to the 300 already there, which makes 1,000.
    Scatter(700);
    report.AddBeside("1,000 sprites: frame", MedianMilliseconds(100, frame), "ms", kBareFrame);
    // The limit of 1 holds just while sprites of all four pictures can be drawn in one batch.
    report.AddCount("1,000 sprites: draw calls", SceneRenderer::DrawCalls(), 1);
    report.AddCount("1,000 sprites: allocations in a frame", static_cast<double>(CountAllocations(frame)), 0);
}

const Benchmark kBenchmark("sprites", Measure);

}  // namespace
}  // namespace lark::bench
