/*
 * Signs a player out again and again, killing the process at its first write, then at its second
 * and so on, and checks after each kill that the device holds either the old game or the new one.
 * Each round forks a child that plays in a fresh folder, then a second child that starts on the
 * same folder and inspects what is left. The children answer through their exit status, as they
 * share no memory with the parent.
 */
#include <csignal>
#include <set>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/game.h"
#include "house/tasks/task_master.h"
#include "online/account/device_copy.h"
#include "platform/write_fault.h"
#include "profile/current_user.h"
#include "support/scratch_folder.h"

namespace lark {
namespace {

using platform::WriteFault;

enum Outcome { kOldGame, kNewGame, kTorn, kKilled };

/// Runs the title screen in a process of its own, which ends without quitting.
Outcome AtTheTitle(const ScratchFolder& data, const std::function<Outcome()>& act) {
    if (fork() == 0) {
        Game game({.headless = true, .dataDirectory = data.path(), .settings = platform::WithoutNetworkTime()});
        Game::Start("Menu");
        game.engine().Update();
        _exit(act());
    }
    int status = 0;
    wait(&status);
    if (WIFEXITED(status)) return static_cast<Outcome>(WEXITSTATUS(status));
    // A child ended by another signal has crashed, which counts as torn.
    return WTERMSIG(status) == SIGKILL ? kKilled : kTorn;
}

Outcome Inspect() {
    // The old game has level 6 and a completed task, the new one has neither; one without the
    // other is a mixture of both.
    const bool isFurnished = std::ranges::any_of(device_copy::Tasks(), &Task::Completed);
    if (CurrentUser::main().currentLevel == 6) return isFurnished ? kOldGame : kTorn;
    return isFurnished ? kTorn : kNewGame;
}

Outcome LeaveGameToANewPlayer(int killedAtWrite) {
    CurrentUser::main().currentLevel = 6;
    TaskMaster::Instance()->SaveData(
        {.taskid = "living/sofa", .taskNumber = 0, .completed = true, .unlocked = true, .selectedDesign = 2});
    TaskMaster::Instance()->CommitWithProfile();

    // Set only after the old game is committed, so that the count starts with the sign-out's own
    // writes.
    const WriteFault fault(WriteFault::Kind::Kill, killedAtWrite);
    device_copy::StartAfresh();
    return Inspect();
}

TEST(DeviceCopy, AKillAtAnyWriteOfASignOutLeavesOneWholeGame) {
    std::set<Outcome> found;
    Outcome run = kKilled;
    // Ends with the first run that is not killed, when nth has passed the last write.
    for (int nth = 1; run == kKilled; ++nth) {
        const ScratchFolder data;
        run = AtTheTitle(data, [=] { return LeaveGameToANewPlayer(nth); });
        found.insert(AtTheTitle(data, Inspect));
        ASSERT_FALSE(found.contains(kTorn)) << "at write " << nth;
    }
    EXPECT_EQ(found, (std::set{kOldGame, kNewGame}));
}

}  // namespace
}  // namespace lark
