/*
 * Plays a house and a level with progress that no real player could have, -1 or a million, put
 * into both the task list and the profile. Nothing is checked about the outcome: the scripts have
 * only to run to their end with such numbers in place.
 */
#include "house/tasks/task_master.h"
#include "profile/current_user.h"
#include "support/game_fixture.h"

namespace lark {
namespace {

/// The readers take any whole number, so whatever uses one must bear it.
class AbsurdProgress : public GameFixture, public testing::WithParamInterface<int> {};

TEST_P(AbsurdProgress, LeavesEverySceneStanding) {
    const int number = GetParam();
    StartGame("HouseOne");
    std::vector<TaskData> tasks = TaskMaster::GetAllUnlockedTaskSave();
    ASSERT_GT(tasks.size(), 3);
    // The check above asks for more than three tasks, so this only shortens the list and never
    // fills it up with blank ones.
    tasks.resize(3);
    for (TaskData& task : tasks) task = {task.taskid, task.taskNumber, true, true, number, number};
    RunScript("scene Menu");
    TaskMaster::Instance()->ReplaceDataOnlineMenu(tasks);

    CurrentUser& user = CurrentUser::main();
    user.currentLevel = user.stars = user.consecutiveWins = number;
    // The number serves as a key here and in the inventory below, not just as a value, so lookups
    // have to bear it too.
    user.sessions[1].bestScore = user.sessions[number].bestScore = number;
    for (const ItemID item : {ItemID::coin, ItemID::glove, ItemID::spin, ItemID{number}}) user.inventory[item] = number;
    user.Save();

    RunScript(R"(scene HouseOne
                 wait 2
                 tap LivingSofa anyway
                 wait 2
                 scene Level
                 wait 3)");
}

INSTANTIATE_TEST_SUITE_P(Fuzz, AbsurdProgress, testing::Values(-1, 1'000'000));

}  // namespace
}  // namespace lark
