/*
 * Measures whole screens as a player meets them: the title, the first house, and that house with
 * all its tasks done. Each benchmark starts the game in its scene, reports what loading cost, and
 * hands the run to MeasureView for the steady figures. The furnished house goes through
 * MeasureView twice, close up and zoomed out.
 */
#include "bench/bench.h"
#include "bench/headless_run.h"
#include "bench/meters.h"
#include "core/locator.h"
#include "engine/render/camera.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/scenes.h"
#include "house/rooms/camera/camera_movement.h"
#include "house/tasks/task_master.h"
#include "tool/story.h"

namespace lark::bench {
namespace {

/// Long enough for the opening to end and for every list to reach its size.
constexpr int kSettlingFrames = 600;
constexpr int kIdleFrames = 120;
constexpr int kVisits = 5;
constexpr int kDesigns = 3;

// Needs a run whose scene is already loaded. The 600 timed frames also let the view settle, so the
// draw calls and the idle allocations have to come after them. The peak is that of the process, so
// a second call also includes what the first view and the loading held.
void MeasureView(Report& report, HeadlessRun& run, const std::string& name) {
    const auto frame = [&] { run.Frame(); };
    report.AddBeside(name + ": frame", MedianMilliseconds(kSettlingFrames, frame), "ms", kBareFrame);
    report.AddBeside(name + ": peak memory", PeakMegabytes(), "MB", kBareMemory);
    report.Add(name + ": draw calls", SceneRenderer::DrawCalls(), "");

    int64_t allocations = 0;
    for (int i = 0; i < kIdleFrames; ++i) allocations += CountAllocations(frame);
    report.AddCount(name + ": allocations in 2 idle seconds", static_cast<double>(allocations), 0);
}

void Measure(Report& report, const std::string& name, std::string_view scene) {
    // Started before the run is made, so the figure covers setting up the engine as well as
    // loading the scene.
    const Stopwatch sinceStart;
    HeadlessRun run;
    tool::MarkStoryAsSeen();
    Game::Start(scene);
    run.Frame();
    report.AddBeside(name + ": first frame", sinceStart.Milliseconds(), "ms", kBareFirstFrame);
    MeasureView(report, run, name);
}

/// The worst case: every room needs the pages of all its designs.
void FurnishInMixedDesigns() {
    TaskMaster& tasks = *TaskMaster::Instance();
    for (int count = 0; const ITask* task : tasks.GetAllTaskSaveHandler()) {
        // Goes round the designs in turn: tasks 0, 1, 2, 3 get designs 1, 2, 3, 1.
        tasks.SetDesignItem(task->GetID(), count++ % kDesigns + 1);
        tasks.AddCompletion(task->GetID());
    }
}

void MeasureFurnishedHouse(Report& report) {
    HeadlessRun run;
    tool::MarkStoryAsSeen();
    Game::Start("HouseOne");
    run.Update();
    run.Update();
    FurnishInMixedDesigns();

    // The designs are put back at the end of the first frame.
    const auto visit = [&] {
        Scenes::LoadNow("HouseOne");
        // An update without drawing comes first, so that the frame drawn next already shows the
        // designs.
        run.Update();
        run.Frame();
    };
    report.Add("furnished house: load and first picture", MedianMilliseconds(kVisits, visit), "ms");
    MeasureView(report, run, "furnished room");

    CameraMovement& view = *Locator::Get<CameraMovement>();
    view.Require<Camera>().orthographicSize = view.zoomOutMax;
    view.transform().position = {0, 10};
    // A single run, because just the first frame after the jump has to fetch what came into view.
    // A median over more frames would hide it.
    report.Add("furnished house: zooming out at once", MedianMilliseconds(1, [&] { run.Frame(); }), "ms");
    MeasureView(report, run, "furnished house");
}

const Benchmark kTitle("title", [](Report& report) { Measure(report, "title screen", "Menu"); });
const Benchmark kHouse("first-house", [](Report& report) { Measure(report, "first house", "HouseOne"); });
const Benchmark kFurnishedHouse("furnished-house", MeasureFurnishedHouse);

}  // namespace
}  // namespace lark::bench
