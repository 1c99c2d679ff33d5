#include <fmt/format.h>

#include "bench/bench.h"
#include "bench/headless_run.h"
#include "bench/meters.h"
#include "bench/opening.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/scenes.h"
#include "platform/graphics.h"
#include "tool/commands.h"
#include "tool/story.h"

namespace lark::bench {
namespace {

/// After the opening, which writes to the disk on the way, the rest of the route: a level left from the pause, and
/// the scenes that no button of the houses leads to.
constexpr std::string_view kRestOfTheRoute = R"(
    wait 1
    follow
    tap Hud/Play
    tap LevelSelectedPopup/Play
    tap BoostersMenu/Start
    until session.mode = Wait
    follow
    autoplay 2
    tap PauseButton
    tap Pause/Home
    until scene = HouseOne
    wait 2
    scene HouseTwo
    wait 3
    scene Intro
    wait 3
    scene Login
    wait 3
    scene UserMenuOff
    wait 3
    scene _CutScene
    wait 3
    scene Menu
    wait 3)";

/// The work of one frame: its update and its draw list, which is where pictures are decoded.
struct FrameWork {
    std::string scene;
    double milliseconds = 0;
};

/// The longest stretch of work in `frames` that `length` frames from `first` on make.
struct Worst {
    std::string scene;
    double milliseconds = 0;

    void Consider(const std::vector<FrameWork>& frames, size_t first, size_t length) {
        double sum = 0;
        for (size_t i = first; i < std::min(first + length, frames.size()); ++i) sum += frames[i].milliseconds;
        if (sum > milliseconds) *this = {frames[std::min(first + length, frames.size()) - 1].scene, sum};
    }
};

std::vector<FrameWork> PlayTheRoute() {
    HeadlessRun run;
    tool::MarkStoryAsSeen();
    // The context of the offscreen picture is made once a run, and the bare loop pays for it too.
    platform::Graphics::Get().Finish();
    Game::Start();

    std::vector<FrameWork> frames;
    std::optional<WorkWatch> watch;
    tool::Driver driver(run.engine());
    driver.beforeFrame = [&] { watch.emplace(); };
    driver.afterFrame = [&] {
        SceneRenderer::BuildDrawList();
        frames.push_back({Scenes::ActiveName(), watch->Milliseconds()});
    };
    driver.Step();
    for (const std::string_view part : {std::string_view(kOpening), kRestOfTheRoute}) {
        for (const tool::Script::Line& line : tool::Script::Parse(part).lines) tool::Perform(driver, line);
    }
    return frames;
}

/// A scene change is the frame that built the new scene and the next, which draws its first picture. Every other
/// frame is one of play.
void Measure(Report& report) {
    const std::vector<FrameWork> frames = PlayTheRoute();
    Worst change, play;
    int changes = 0, slowFrames = 0;
    for (size_t i = 1; i < frames.size(); ++i) {
        if (frames[i].scene != frames[i - 1].scene) {
            ++changes;
            change.Consider(frames, i, 2);
            ++i;
            continue;
        }
        play.Consider(frames, i, 1);
        slowFrames += frames[i].milliseconds > 16 ? 1 : 0;
    }
    report.Add("journey: frames", static_cast<double>(frames.size()), "");
    report.Add("journey: scene changes", changes, "");
    report.Add(fmt::format("journey: longest scene change, to {}", change.scene), change.milliseconds, "ms");
    report.Add(fmt::format("journey: longest frame of play, in {}", play.scene), play.milliseconds, "ms");
    report.Add("journey: frames of play over 16 ms", slowFrames, "");
}

const Benchmark kBenchmark("journey", Measure);

}  // namespace
}  // namespace lark::bench
