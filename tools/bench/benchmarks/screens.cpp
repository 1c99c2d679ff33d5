#include "bench/bench.h"
#include "bench/headless_run.h"
#include "bench/meters.h"
#include "engine/render/scene_renderer.h"
#include "tool/story.h"

namespace lark::bench {
namespace {

/// Long enough for the opening to end and for every list to reach its size.
constexpr int kSettlingFrames = 600;
constexpr int kIdleFrames = 120;

void Measure(Report& report, const std::string& name, std::string_view scene) {
    const Stopwatch sinceStart;
    HeadlessRun run;
    tool::MarkStoryAsSeen();
    const auto frame = [&] { run.Frame(); };
    Game::Start(scene);
    frame();
    report.AddBeside(name + ": first frame", sinceStart.Milliseconds(), "ms", kBareFirstFrame);
    report.AddBeside(name + ": frame", MedianMilliseconds(kSettlingFrames, frame), "ms", kBareFrame);
    report.AddBeside(name + ": peak memory", PeakMegabytes(), "MB", kBareMemory);
    report.Add(name + ": draw calls", SceneRenderer::DrawCalls(), "");

    int64_t allocations = 0;
    for (int i = 0; i < kIdleFrames; ++i) allocations += CountAllocations(frame);
    report.AddCount(name + ": allocations in 2 idle seconds", static_cast<double>(allocations), 0);
}

const Benchmark kTitle("title", [](Report& report) { Measure(report, "title screen", "Menu"); });
const Benchmark kHouse("first-house", [](Report& report) { Measure(report, "first house", "HouseOne"); });

}  // namespace
}  // namespace lark::bench
