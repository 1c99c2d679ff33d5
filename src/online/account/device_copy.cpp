#include "online/account/device_copy.h"

#include "app/scenes/house_route.h"
#include "core/locator.h"
#include "economy/lives/lives_manager.h"
#include "engine/scene/names.h"
#include "house/tasks/legacy_states.h"
#include "house/tasks/task_master.h"
#include "profile/current_user.h"

namespace lark::device_copy {
namespace {

using Corvale::GameData::TaskData;

/// FNV-1a. It is stored, so it must be the same in every build.
uint64_t Hash(std::string_view text) {
    uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001B3;
    return hash;
}

std::string Fingerprint(const CurrentUser& user, std::vector<Task> tasks) {
    std::string text = fmt::format("{} {}", user.currentLevel, user.stars + user.heldStars);
    for (const ItemID item : EnumValues<ItemID>()) {
        if (item != ItemID::life) text += fmt::format(" {}", user.Peek(item));
    }
    for (const auto& [level, statistic] : user.sessions) {
        if (statistic.complete()) text += fmt::format(" level{}={}", level, statistic.bestScore);
    }
    std::ranges::sort(tasks, {}, &Task::taskNumber);
    for (const Task& task : tasks) {
        if (task.Completed) text += fmt::format(" task{}={}", task.taskNumber, task.currentSelectedDesign);
    }
    return fmt::format("{:x}", Hash(text));
}

void ResetTasks() {
    for (const TaskData& state : TaskMaster::GetAllUnlockedTaskSave()) {
        TaskMaster::Instance()->SaveData(
            {.taskid = state.taskid, .taskNumber = state.taskNumber, .selectedDesign = TaskData::kNoDesign});
    }
}

void Install(std::shared_ptr<CurrentUser> user, const std::vector<TaskData>& states) {
    TaskMaster& tasks = *TaskMaster::Instance();
    for (const TaskData& state : states) tasks.SaveData(state);
    user->tasks = Tasks();
    if (user->currentLevel < CurrentUser::main().currentLevel) RewindHouseRoute(user->currentLevel);
    CurrentUser::SetMain(user);
    // As one: the old profile in the new house would pass for progress, and be uploaded over the cloud's copy.
    tasks.CommitWithProfile();
    if (auto* lives = Locator::Get<LivesManager>()) {
        const int slots = std::max((*user)[ItemID::lifeslot], 1);
        // Lives given beyond the slots are the player's too, as on the device that saved them.
        lives->SetLives(std::max((*user)[ItemID::life], 0), slots);
    }
}

void KeepCountsOfTries(CurrentUser& chosen, const CurrentUser& device) {
    chosen.sessionCount = 0;
    for (auto& [level, statistic] : chosen.sessions) {
        const auto own = device.sessions.find(level);
        if (own != device.sessions.end()) statistic.bestScore = std::exchange(statistic, own->second).bestScore;
        // Every level counts, also those this device has never played.
        chosen.sessionCount += statistic.totalCount;
    }
}

}  // namespace

std::vector<Task> Tasks() {
    std::vector<Task> tasks;
    for (const TaskData& state : TaskMaster::GetAllUnlockedTaskSave()) {
        tasks.push_back({state.taskNumber, state.unlocked, state.completed, state.selectedDesign, state.taskid});
    }
    return tasks;
}

std::string Fingerprint() {
    return Fingerprint(CurrentUser::main(), Tasks());
}

std::string FingerprintOf(const CurrentUser& other) {
    return Fingerprint(other, other.tasks);
}

void Adopt(std::shared_ptr<CurrentUser> cloud, const std::vector<TaskData>& states) {
    CurrentUser& device = CurrentUser::main();
    KeepCountsOfTries(*cloud, device);
    // A copy without tasks says nothing about the house. The tasks are written with the profile, in Install.
    TaskMaster::Instance()->HoldForCommit();
    if (!states.empty()) ResetTasks();
    Install(std::move(cloud), states);
}

void StartAfresh() {
    TaskMaster::Instance()->HoldForCommit();
    ResetTasks();
    Install(std::make_shared<CurrentUser>(), {});
}

}  // namespace lark::device_copy
