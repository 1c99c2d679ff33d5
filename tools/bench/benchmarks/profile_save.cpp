/*
 * Times the saving of a long-played profile, first the save alone and then the save followed by
 * the store's sync. The profile is filled by hand, while its tasks come in through the port that
 * is connected here.
 */
#include "bench/bench.h"
#include "bench/headless_run.h"
#include "bench/meters.h"
#include "engine/scene/names.h"
#include "platform/store.h"
#include "profile/current_user.h"
#include "profile/ports.h"

namespace lark::bench {
namespace {

constexpr int kLevels = 300;
constexpr int kTasks = 80;
constexpr int kSaves = 101;

void Measure(Report& report) {
    const HeadlessRun run;
    CurrentUser veteran;
    for (int level = 1; level <= kLevels; ++level) veteran.sessions[level] = {10'000 + level * 37, 4, 1, 2, 1};
    for (const ItemID item : EnumValues<ItemID>()) veteran.inventory[item] = 12;
    std::vector<Corvale::GameData::TaskData> tasks;
    for (int number = 0; number < kTasks; ++number) tasks.push_back({std::to_string(number), number, true, true, 2});
    // The tasks are captured by value, so the port goes on answering the same list whatever
    // becomes of the local one.
    profile_ports::taskStates.Connect([tasks] { return tasks; });

    // Each save differs from the last, or the store would skip it.
    const auto save = [&] {
        ++veteran.stars;
        veteran.Save();
    };
    report.Add("profile: save of 300 levels, 80 tasks", MedianMilliseconds(kSaves, save), "ms");
    // Includes the plain save, so the difference between the two figures is roughly what the sync
    // costs.
    const auto saveAndSync = [&] {
        save();
        platform::Store::Get().Sync();
    };
    report.Add("profile: the same with the disk's sync", MedianMilliseconds(kSaves, saveAndSync), "ms");
}

const Benchmark kBenchmark("profile", Measure);

}  // namespace
}  // namespace lark::bench
