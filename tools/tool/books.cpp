/*
 * Builds a snapshot of a player's progress and spending from the current profile, the task saves
 * and the keys in the platform store. The stars spent are worked out anew on each read, by adding
 * up the configured price of every completed task.
 */
#include "tool/books.h"

#include "engine/scene/templates.h"
#include "house/tasks/task_configuration.h"
#include "house/tasks/task_master.h"
#include "platform/store.h"
#include "profile/current_user.h"
#include "tool/script.h"

namespace lark::tool {
namespace {

// Looks in the first house before the second, so a number present in both gets the first house's
// price. A completed task without a price throws, since counting it as zero would falsify the star
// balance.
int PriceOf(int taskNumber) {
    for (const char* house : {"house/tasks/first-house", "house/tasks/second-house"}) {
        const auto& tasks = Templates::Get(house).Get<TaskConfiguration>()->m_taskList;
        const auto task = std::ranges::find(tasks, taskNumber, &IndividualTask::taskNumber);
        if (task != tasks.end()) return task->starsPrice;
    }
    throw Failure("task {} is done, but no house has it", taskNumber);
}

}  // namespace

Books Books::Read() {
    if (!CurrentUser::HasMain()) return {};
    const CurrentUser& user = CurrentUser::main();
    Books books{.level = user.currentLevel, .stars = user.stars + user.heldStars, .coins = user.Peek(ItemID::coin)};
    for (const TaskData& task : TaskMaster::GetAllUnlockedTaskSave()) {
        if (!task.completed) continue;
        ++books.tasksDone;
        books.starsSpent += PriceOf(task.taskNumber);
    }
    // The test adds 0 or 1, so this counts the matching keys without reading their values.
    for (const std::string& key : platform::Store::Get().Keys()) books.purchases += key.starts_with("Store.Granted.");
    return books;
}

std::string Books::ToString() const {
    return fmt::format("level {}, {} stars, {} tasks for {} stars, {} purchases, {} coins", level, stars, tasksDone,
                       starsSpent, purchases, coins);
}

}  // namespace lark::tool
