#include <sched.h>

#include "bench/bench.h"
#include "bench/meters.h"
#include "match3/session/flow/level_assistant.h"
#include "tool/play/level_game.h"
#include "tool/play/level_stage.h"

namespace lark::bench {
namespace {

// As `play 1-10 --games 4 --seed 7731 --player best` plays them.
constexpr int kLastLevel = 10;
constexpr int kGames = 4;
constexpr uint64_t kSeed = 7731;

/// The game's logic alone, drawn nowhere, as the tests and `play` run it: a change that slows the rules or the
/// pieces shows here before any frame figure moves. One core, so that the figure does not depend on the machine's.
void Measure(Report& report) {
    cpu_set_t core;
    CPU_ZERO(&core);
    CPU_SET(sched_getcpu(), &core);
    sched_setaffinity(0, sizeof core, &core);

    tool::LevelStage stage(kSeed);
    int64_t frames = 0;
    const WorkWatch watch;
    for (int number = 1; number <= kLastLevel; ++number) {
        const std::shared_ptr<LevelDesign> level = LevelAssistant::main->LoadDesign(number);
        for (int game = 0; game < kGames; ++game) {
            frames += tool::PlayGame(stage.driver, *level, kSeed + game, tool::PlayerKind::Best).frames;
        }
    }
    const double seconds = watch.Milliseconds() / 1000;
    report.Add("headless play: frames of levels 1-10, 4 games", static_cast<double>(frames), "");
    report.Add("headless play: on one core, times real time",
               static_cast<double>(frames) / tool::Driver::kFramesPerSecond / seconds, "");
}

const Benchmark kBenchmark("headless-play", Measure);

}  // namespace
}  // namespace lark::bench
