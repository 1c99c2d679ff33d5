#include "house/tasks/legacy_states.h"
#include "house/tasks/task_master.h"
#include "online/account/device_copy.h"
#include "online/account/online_design.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/store.h"
#include "profile/current_user.h"
#include "profile/legacy_save.h"
#include "profile/save_data.h"

namespace lark {
namespace {

using platform::Store;

/// The file's place under the data directory, which is the root of the game's files.
constexpr std::string_view kOldestSavePath = "/gamesave.save";
static_assert(kOldestSavePath.substr(1) == Save::kFileName);

/// Far beyond the last level. It bounds the statistics that a damaged key could ask for: a million of them took the
/// house minutes and most of a gigabyte to build.
constexpr int kHighestLevel = 10'000;

void RaiseLevelAndStars(CurrentUser& user) {
    const int level = std::min(Store::Get().GetInt("current_level", 1), kHighestLevel);
    for (int number = 0; number < level; ++number) {
        user.UpdateLevelStatistic(number, [](User::LevelStatistic& statistic) {
            if (statistic.complete()) return;
            statistic.bestScore = 1;
            ++statistic.totalCount;
            ++statistic.successedCount;
        });
    }
    // A profile further on than the file keeps its stars too: the file's were spent or won long ago.
    if (level >= user.currentLevel) user.stars = Store::Get().GetInt("ConstKeyForPlayerPrefs", 2);
    user.currentLevel = std::max(user.currentLevel, level);
    Log::Info("Setting current level to {}", user.currentLevel);
}

std::vector<Task> TasksAheadOfTheDevice(const Save& save) {
    const std::vector<Task> present = device_copy::Tasks();
    const auto progress = [](const Task& task) { return std::pair(task.Completed, task.Active); };
    std::vector<Task> ahead;
    for (int number = 0; const TasksSave& entry : save.savedAllTasks) {
        // Like every legacy record, known by its number.
        const Task task{number, entry.Active, entry.Completed, entry.currentSelectedDesign, std::to_string(number)};
        ++number;
        const auto own = std::ranges::find(present, task.taskNumber, &Task::taskNumber);
        if (own == present.end() || (!own->Completed && progress(task) > progress(*own))) ahead.push_back(task);
    }
    return ahead;
}

}  // namespace

void OnlineDesign::UpdateFileSave() {
    const auto save = Corvale::SaveSystem::SaveData::LoadFromFile<lark::Save>(lark::Save::kFileName);
    if (!save) return;

    RaiseLevelAndStars(CurrentUser::main());
    TaskMaster& tasks = *TaskMaster::Instance();
    tasks.HoldForCommit();
    for (const auto& state : StatesOf(TasksAheadOfTheDevice(*save))) tasks.SaveData(state);
    tasks.CommitWithProfile();
    if (Store::Get().Flush()) {
        Store::Get().Sync();
        if (platform::Files::Get().Remove(lark::Save::kFileName)) Log::Info("Old savegame updated and deleted");
    }
}

}  // namespace lark
