/*
 * Fills a run without a scene with 300 live components of two related types, then times a thousand
 * counts of the rarer type and checks that counting allocates nothing.
 */
#include "core/live_content.h"

#include "bench/bench.h"
#include "bench/headless_run.h"
#include "bench/meters.h"
#include "engine/scene/description.h"

namespace lark::bench {
namespace {

constexpr int kObjects = 300;
constexpr int kQueries = 1000;

struct Common : ILiveContent {};
struct Rare : Common {};

void Measure(Report& report) {
    const HeadlessRun run;
    for (int i = 0; i < kObjects; ++i) {
        Object& object = Object::Create("Piece");
        // Indices 0, 10, 20 up to 290 become Rare, which makes 30 of them among 270 Common.
        ILiveContent::Add(i % 10 == 0 ? object.Add<Rare>() : object.Add<Common>());
    }

    // Volatile, so that the compiler has to store each result and cannot drop the repeats.
    volatile int found = 0;
    const auto query = [&] {
        for (int i = 0; i < kQueries; ++i) found = ILiveContent::Count<Rare>(&Component::IsEnabled);
    };
    report.Add("live content: 1000 counts of 30 in 300", MedianMilliseconds(21, query), "ms");
    report.AddCount("live content: allocations of those", static_cast<double>(CountAllocations(query)), 0);
}

const Benchmark kBenchmark("live-content", Measure);

}  // namespace
}  // namespace lark::bench
