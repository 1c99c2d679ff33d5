/*
 * Starts the game as a player would, with no scene named and the story not marked as seen, and
 * reports the first frame, the steady frame, memory, draw calls and idle allocations.
 */
#include "bench/bench.h"
#include "bench/headless_run.h"
#include "bench/meters.h"
#include "engine/render/scene_renderer.h"

namespace lark::bench {
namespace {

/// Long enough for the opening to end and for every list to reach its size.
constexpr int kSettlingFrames = 600;
constexpr int kIdleFrames = 120;

void Measure(Report& report) {
    // Covers the making of the engine too, since it starts before the run.
    const Stopwatch sinceStart;
    HeadlessRun run;
    const auto frame = [&] { run.Frame(); };
    Game::Start();
    frame();
    report.AddBeside("title screen: first frame", sinceStart.Milliseconds(), "ms", kBareFirstFrame);
    // These 600 frames double as the settling time, so the draw calls and allocations below must
    // be taken after them.
    report.AddBeside("title screen: frame", MedianMilliseconds(kSettlingFrames, frame), "ms", kBareFrame);
    report.AddBeside("title screen: peak memory", PeakMegabytes(), "MB", kBareMemory);
    report.Add("title screen: draw calls", SceneRenderer::DrawCalls(), "");

    int64_t allocations = 0;
    for (int i = 0; i < kIdleFrames; ++i) allocations += CountAllocations(frame);
    report.AddCount("title screen: allocations in 2 idle seconds", static_cast<double>(allocations), 0);
}

const Benchmark kBenchmark("title", Measure);

}  // namespace
}  // namespace lark::bench
