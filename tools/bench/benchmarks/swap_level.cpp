#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "app/pages/c_panel.h"
#include "bench/bench.h"
#include "bench/headless_run.h"
#include "bench/meters.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/scenes.h"
#include "match3/session/flow/session_assistant.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/rules/match_three_swap_rule.h"
#include "platform/graphics.h"
#include "platform/random.h"

namespace lark::bench {
namespace {

constexpr int kSettlingFrames = 120;
constexpr int kMostFrames = 60 * 60;
constexpr int kIdleFrames = 120;
constexpr uint64_t kSeed = 1;
/// Each cascade is played this often, so that the 99th percentile is more than one frame.
constexpr int kRounds = 3;
/// What a cake is mixed with. Each of these clears the whole board.
constexpr std::array kPartners{"Hr", "Br", "Rr", "C"};

/// Nine by nine in four colours, so that the refill goes on matching.
LevelDesign LevelWith(std::string_view partner) {
    const std::string fourRows = fmt::format("{0}{0}{0}{0}", ". . . . . . . . .\n");
    return LevelDesign::Parse(fmt::format(
        R"xml(<level type="MatchThreeSwapRule" bonus="" number="1" deep="0" deepHeight="9" color="4" r_colors="0"
                     size="(9, 9)" star1="100" star2="200" star3="300" moves="9" path="">
                <parameters/><extensions/>
                <goals>
                  <goal type="ColorCollectionGoal">
                    <param name="count" value="2"/><param name="count_0" value="999"/><param name="count_1" value="999"/>
                  </goal>
                </goals>
                <slots>{0}. . . C {1} . . . .{2}{0}</slots>
              </level>)xml",
        fourRows, partner, '\n'));
}

bool IsWaiting() {
    return SessionInfo::current->rule->GetMode() == PlayingMode::Wait;
}

void RunUntil(const std::function<bool()>& isDone, const std::function<void()>& frame) {
    for (int frames = 0; !isDone(); ++frames) {
        if (frames == kMostFrames) throw std::runtime_error("the board never came to rest");
        frame();
    }
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

class CascadeBench {
public:
    CascadeBench() {
        Game::Start("Level");
        for (int i = 0; i < kSettlingFrames; ++i) run_.Frame();
    }

    /// Answers the milliseconds of work from the start button to a built board.
    double StartLevel(std::string_view partner) {
        LevelDesign::selected = std::make_shared<LevelDesign>(LevelWith(partner));
        const WorkWatch watch;
        SessionAssistant::main->StartSession();
        SessionInfo::current->settings = {.mBoostersEnable = false, .sBoostersEnable = false, .showHints = false};
        RunUntil(SessionInfo::IsPlaying, [&] { run_.Update(); });
        const double work = watch.Milliseconds();
        RunUntil(IsWaiting, [&] { run_.Frame(); });
        return work;
    }

    void PlayCascade() {
        SessionInfo::current->rule->Require<MatchThreeSwapRule>().SwapByPlayer(*Slot::all.Find({3, 4}), Side::Right);
        RunUntil(std::not_fn(IsWaiting), [&] { TimeFrame(); });
        RunUntil(IsWaiting, [&] { TimeFrame(); });
    }

    void PlayEveryCascade() {
        work.clear();
        SeedRandom(kSeed);
        for (int round = 0; round < kRounds; ++round) {
            for (const char* partner : kPartners) {
                StartLevel(partner);
                PlayCascade();
            }
        }
    }

    int64_t IdleAllocations() {
        for (int i = 0; i < kSettlingFrames * 3; ++i) run_.Frame();
        return CountAllocations([&] {
            for (int i = 0; i < kIdleFrames; ++i) run_.Frame();
        });
    }

    /// A software driver shares our processor and empties its caches each frame, which a real one would not.
    bool isRasterising = true;
    std::vector<double> work;
    std::vector<double> wholeFrames;
    int mostDrawCalls = 0;

private:
    void TimeFrame() {
        const Stopwatch watch;
        const WorkWatch ownWork;
        run_.Update();
        SceneRenderer::BuildDrawList();
        work.push_back(ownWork.Milliseconds());
        if (!isRasterising) return;
        SceneRenderer::Submit();
        platform::Graphics::Get().Finish();
        wholeFrames.push_back(watch.Milliseconds());
        mostDrawCalls = std::max(mostDrawCalls, SceneRenderer::DrawCalls());
    }

    HeadlessRun run_;
};

void Measure(Report& report) {
    CascadeBench bench;
    report.Add("level: start button to board", bench.StartLevel(kPartners.front()), "ms");
    bench.PlayEveryCascade();
    report.Add("cascade: update and draw list, median", Percentile(bench.work, 0.5), "ms");
    report.Add("cascade: update and draw list, 99th percentile", Percentile(bench.work, 0.99), "ms");
    report.AddBeside("cascade: frame, median", Percentile(bench.wholeFrames, 0.5), "ms", kBareFrame);
    report.AddBeside("cascade: frame, 99th percentile", Percentile(bench.wholeFrames, 0.99), "ms", kBareFrame);
    report.AddCount("cascade: most draw calls", bench.mostDrawCalls, 30);
    report.AddCount("level: allocations in 2 idle seconds", static_cast<double>(bench.IdleAllocations()), 0);

    bench.isRasterising = false;
    bench.PlayEveryCascade();
    report.Add("cascade: the same work unrasterised, 99th percentile", Percentile(bench.work, 0.99), "ms");
}

const Benchmark kBenchmark("level", Measure);

}  // namespace
}  // namespace lark::bench
