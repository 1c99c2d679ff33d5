/*
 * Plays the heaviest moments of a level and reports what their frames cost. Levels are written as
 * drawings, parsed, and started on a single game that CascadeBench keeps; a swap or a booster then
 * sets the board off, and each frame is timed until the board waits again. Both benchmarks make a
 * rasterised pass, report it, and repeat the same play unrasterised, since the second pass
 * discards the work times of the first.
 */
#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "app/pages/c_panel.h"
#include "bench/bench.h"
#include "bench/headless_run.h"
#include "bench/meters.h"
#include "core/content.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/scenes.h"
#include "match3/pieces/boosters/booster_assistant.h"
#include "match3/pieces/content/gravity_lock.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/flow/session_assistant.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/rules/match_three_swap_rule.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "profile/current_user.h"
#include "tool/level_drawing.h"

namespace lark::bench {
namespace {

constexpr int kSettlingFrames = 120;
// A minute of the game's time at 60 frames a second.
constexpr int kMostFrames = 60 * 60;
constexpr int kIdleFrames = 120;
constexpr uint64_t kSeed = 1;
/// Each cascade is played this often, so that the 99th percentile is more than one frame.
constexpr int kRounds = 3;
/// What a cake is mixed with. Each of these clears the whole board.
constexpr std::array kPartners{"Hr", "Br", "Rr", "C"};

constexpr int kAtomicSide = 12;

/// Of plain chips.
std::string Rows(int count, int width) {
    const std::string row = fmt::format("{}\n", fmt::join(std::vector(static_cast<size_t>(width), '.'), " "));
    return fmt::to_string(fmt::join(std::vector(static_cast<size_t>(count), row), ""));
}

/// In four colours, so that the refill goes on matching.
LevelDesign SquareLevel(int side, std::string_view rows) {
    return LevelDesign::Parse(tool::LevelFromDrawing(fmt::format(
        R"xml(<level type="MatchThreeSwapRule" bonus="" number="1" deep="0" deepHeight="{0}" color="4" r_colors="0"
                     size="({0}, {0})" star1="100" star2="200" star3="300" moves="9" path="">
                <parameters/><extensions/>
                <goals>
                  <goal type="ColorCollectionGoal">
                    <param name="count" value="2"/><param name="count_0" value="999"/><param name="count_1" value="999"/>
                  </goal>
                </goals>
                <slots>{1}</slots>
              </level>)xml",
        side, rows)));
}

// Four plain rows, the middle row, and four more. In the middle row the cake stands in column 3
// and its partner in column 4, and row 4 is the middle whether counted from the top or the bottom.
// PlayCascade swaps slot 3, 4 to the right, so the drawing and that position must change together.
LevelDesign LevelWith(std::string_view partner) {
    return SquareLevel(9, fmt::format("{0}. . . C {1} . . . .\n{0}", Rows(4, 9), partner));
}

bool IsWaiting() {
    return SessionInfo::current->rule->GetMode() == PlayingMode::Wait;
}

// Tests before each frame, so it runs none if the condition already holds. After 3600 frames
// without success it throws, so a stuck board ends the benchmark instead of hanging it.
void RunUntil(const std::function<bool()>& isDone, const std::function<void()>& frame) {
    for (int frames = 0; !isDone(); ++frames) {
        if (frames == kMostFrames) throw std::runtime_error("the board never came to rest");
        frame();
    }
}

// Takes a copy, so sorting leaves the caller's order alone. The position is rounded down: of 250
// values, a share of 0.99 gives 246.51 and so the value at 246. The list must not be empty, or the
// size less one wraps round.
double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

// Keeps one game for all its levels. Each PlayEvery method clears the work times, while the
// whole-frame times and the draw call maximum gather over the object's life.
class CascadeBench {
public:
    CascadeBench() {
        Game::Start("Level");
        for (int i = 0; i < kSettlingFrames; ++i) run_.Frame();
    }

    /// Answers the milliseconds of work from the start button to a built board.
    double StartLevel(LevelDesign level) {
        LevelDesign::selected = std::make_shared<LevelDesign>(std::move(level));
        if (FieldAssistant::main) FieldAssistant::main->RemoveField();  // The board of the level before.
        const WorkWatch watch;
        SessionAssistant::main->StartSession();
        SessionInfo::current->settings = {.mBoostersEnable = false, .sBoostersEnable = false, .showHints = false};
        // Updates without drawing, so that the watch sees the building of the board and no
        // rasterising.
        RunUntil(SessionInfo::IsPlaying, [&] { run_.Update(); });
        const double work = watch.Milliseconds();
        // Comes after the time is taken: the board has to be at rest before a swap, but that wait
        // is no part of the start.
        RunUntil(IsWaiting, [&] { run_.Frame(); });
        return work;
    }

    void PlayCascade() {
        SessionInfo::current->rule->Require<MatchThreeSwapRule>().SwapByPlayer(*Slot::all.Find({3, 4}), Side::Right);
        // The mode may still be Wait just after the swap. Without this first wait the next one
        // could end at once, with no frame timed.
        RunUntil(std::not_fn(IsWaiting), [&] { TimeFrame(); });
        RunUntil(IsWaiting, [&] { TimeFrame(); });
    }

    void PlayEveryCascade() {
        work_.clear();
        // The same seed before each pass makes the refills repeat, so the passes with and without
        // rasterising can be compared.
        SeedRandom(kSeed);
        for (int round = 0; round < kRounds; ++round) {
            for (const char* partner : kPartners) {
                StartLevel(LevelWith(partner));
                PlayCascade();
            }
        }
    }

    void PlayEveryAtomicBomb() {
        work_.clear();
        SeedRandom(kSeed);
        for (int round = 0; round < kRounds; ++round) {
            StartLevel(SquareLevel(kAtomicSide, Rows(kAtomicSide, kAtomicSide)));
            DropAtomicBomb();
        }
    }

    void DropAtomicBomb() {
        CurrentUser::main().Set(ItemID::atomicbomb, 1);
        BoosterAssistant& runner = *BoosterAssistant::main;
        SessionInfo::current->mBooster = Content::GetPrefab<IBooster>("AtomicBomb");
        const Running run = runner.StartSequence(runner.Run(SessionInfo::current->mBooster));
        // These frames are drawn but not timed: the figures begin once the gravity lock is held.
        RunUntil(GravityLock::IsHeld, [&] { run_.Frame(); });
        // Both conditions are needed, as the booster's sequence and the board's return to rest are
        // separate things.
        RunUntil([&] { return !run.IsRunning() && IsWaiting(); }, [&] { TimeFrame(); });
    }

    // Needs a rasterised pass beforehand, because Percentile cannot take the empty list of whole
    // frames that an unrasterised one leaves.
    void ReportFrames(Report& report, const std::string& name) const {
        report.Add(name + ": update and draw list, median", Percentile(work_, 0.5), "ms");
        report.Add(name + ": update and draw list, 99th percentile", Percentile(work_, 0.99), "ms");
        report.AddBeside(name + ": frame, median", Percentile(wholeFrames_, 0.5), "ms", kBareFrame);
        report.AddBeside(name + ": frame, 99th percentile", Percentile(wholeFrames_, 0.99), "ms", kBareFrame);
        report.AddCount(name + ": most draw calls", mostDrawCalls_, 30);
    }

    void ReportBareWork(Report& report, const std::string& name) const {
        report.Add(name + ": the same work unrasterised, 99th percentile", Percentile(work_, 0.99), "ms");
    }

    int64_t IdleAllocations() {
        // Six seconds of drawn frames, so that what the last cascade left behind can die down
        // before the count starts.
        for (int i = 0; i < kSettlingFrames * 3; ++i) run_.Frame();
        return CountAllocations([&] {
            for (int i = 0; i < kIdleFrames; ++i) run_.Frame();
        });
    }

    /// A software driver shares our processor and empties its caches each frame, which a real one would not.
    bool isRasterising = true;

private:
    // Runs two clocks over one frame. The thread's own time stops at the finished draw list, and
    // the wall clock goes on until the picture is done.
    void TimeFrame() {
        const Stopwatch watch;
        const WorkWatch ownWork;
        run_.Update();
        SceneRenderer::BuildDrawList();
        work_.push_back(ownWork.Milliseconds());
        // Leaves the whole-frame times and the draw call maximum as the rasterised pass set them.
        if (!isRasterising) return;
        SceneRenderer::Submit();
        platform::Graphics::Get().Finish();
        wholeFrames_.push_back(watch.Milliseconds());
        mostDrawCalls_ = std::max(mostDrawCalls_, SceneRenderer::DrawCalls());
    }

    HeadlessRun run_;
    std::vector<double> work_;
    std::vector<double> wholeFrames_;
    int mostDrawCalls_ = 0;
};

void Measure(Report& report) {
    CascadeBench bench;
    // The first level of the process, so this start is a cold one.
    report.Add("level: start button to board", bench.StartLevel(LevelWith(kPartners.front())), "ms");
    bench.PlayEveryCascade();
    bench.ReportFrames(report, "cascade");
    report.AddCount("level: allocations in 2 idle seconds", static_cast<double>(bench.IdleAllocations()), 0);

    bench.isRasterising = false;
    bench.PlayEveryCascade();
    bench.ReportBareWork(report, "cascade");
}

void MeasureAtomicBomb(Report& report) {
    CascadeBench bench;
    bench.PlayEveryAtomicBomb();
    bench.ReportFrames(report, "atomic bomb");

    bench.isRasterising = false;
    bench.PlayEveryAtomicBomb();
    bench.ReportBareWork(report, "atomic bomb");
}

const Benchmark kBenchmark("level", Measure);
const Benchmark kAtomicBenchmark("atomic-bomb", MeasureAtomicBomb);

}  // namespace
}  // namespace lark::bench
