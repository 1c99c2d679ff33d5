#include <fmt/format.h>

#include "bench/bench.h"
#include "bench/headless_run.h"
#include "bench/meters.h"
#include "core/locator.h"
#include "economy/lives/lives_manager.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "house/tasks/task_configuration.h"
#include "house/tasks/task_master.h"
#include "tool/story.h"

namespace lark::bench {
namespace {

constexpr int kTasks = 80;
constexpr int kVisits = 9;
/// Long enough for the particle lists of the scenery to reach their size.
constexpr int kIdleFrames = 1800;

/// Fills the first house's list up with tasks that share its furniture. Gives their ids.
std::vector<std::string> LengthenTaskList() {
    auto& tasks = Templates::Get("house/tasks/first-house").Require<TaskConfiguration>().m_taskList;
    for (size_t model = 0; tasks.size() < kTasks; ++model) {
        IndividualTask task = tasks[model];
        task.taskID = fmt::format("extra-{}", model);
        task.taskNumber = tasks.back().taskNumber + 1;
        task.UserProgression.ID = tasks.back().UserProgression.ID + 1;
        tasks.push_back(task);
    }
    std::vector<std::string> ids;
    for (const IndividualTask& task : tasks) ids.push_back(task.TaskId());
    return ids;
}

void Measure(Report& report) {
    HeadlessRun run;
    tool::MarkStoryAsSeen();
    Game::Start();
    run.Update();
    const std::vector<std::string> ids = LengthenTaskList();

    // The tasks load at the end of the first frame, and the second syncs the store.
    const auto visit = [&] {
        Scenes::LoadNow("HouseOne");
        run.Update();
        run.Update();
    };
    report.Add("house: first load with 80 tasks", MedianMilliseconds(1, visit), "ms");

    for (const std::string& id : ids) {
        TaskMaster::Instance()->SetDesignItem(id, 1);
        TaskMaster::Instance()->AddCompletion(id);
    }
    run.Update();
    report.Add("house: load with 80 tasks done", MedianMilliseconds(kVisits, visit), "ms");

    Locator::Get<LivesManager>()->ConsumeLife();
    const auto idle = [&] {
        for (int frame = 0; frame < kIdleFrames; ++frame) run.Update();
    };
    idle();
    report.AddCount("house: allocations while a life is awaited", static_cast<double>(CountAllocations(idle)), 0);
}

const Benchmark kBenchmark("house-load", Measure);

}  // namespace
}  // namespace lark::bench
