/*
 * Lets each write of a purchase fail in turn and checks from a fresh process that payment and sofa
 * were stored together or not at all. InHouse forks a child that runs the game on a data folder
 * and answers through its exit code, so two calls share nothing but that folder. The tests raise
 * the number of the failing write until a run is spared, which covers the writes without knowing
 * how many there are.
 */
#include <csignal>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/locator.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "game/game.h"
#include "house/rooms/items/item_handler.h"
#include "house/rooms/items/item_pop_up.h"
#include "house/tasks/task_manager.h"
#include "house/tasks/task_master.h"
#include "platform/log.h"
#include "platform/store.h"
#include "platform/write_fault.h"
#include "profile/current_user.h"
#include "profile/save_data.h"
#include "profile/task_list.h"
#include "support/scratch_folder.h"
#include "tool/driver.h"
#include "tool/story.h"

namespace lark {
namespace {

using platform::WriteFault;

// The values travel as exit codes, and their order counts: is_sorted below needs kNeither to come
// before kBoth.
enum Outcome : int { kKilled, kStruck, kSpared, kNeither, kBoth, kTorn };

/// Plays the first house in a process of its own, which ends without quitting.
Outcome InHouse(const ScratchFolder& data, const std::function<Outcome(tool::Driver&)>& play) {
    if (fork() == 0) {
        const int faultsBefore = Log::FaultCount();
        Log::SetPrintedLevel(Log::Level::Fault);
        Game game(
            {.headless = true, .dataDirectory = data.path(), .seed = 1, .settings = platform::WithoutNetworkTime()});
        tool::MarkStoryAsSeen();
        Game::Start("HouseOne");
        tool::Driver driver(game.engine());
        driver.Step(3);
        const Outcome outcome = play(driver);
        // _exit runs no destructors or exit handlers, so the game gets no orderly end, and the
        // child cannot go on with the other tests. A fault logged since the start overrides the
        // outcome.
        _exit(Log::FaultCount() == faultsBefore ? outcome : kTorn);
    }
    int status = 0;
    wait(&status);
    if (WIFEXITED(status)) return static_cast<Outcome>(WEXITSTATUS(status));
    // Only a SIGKILL counts as the planned end; a crash by another signal is kTorn.
    return WTERMSIG(status) == SIGKILL ? kKilled : kTorn;
}

// The fault is in force until the function returns, so it covers the save, the purchase and the
// frames after it. If it kills the process, no value is returned and InHouse reports kKilled.
Outcome BuySofa(tool::Driver& driver, WriteFault::Kind kind, int nth) {
    const WriteFault fault(kind, nth);
    Locator::Get<TaskManager>()->SetPopUpTask("living/sofa");
    CurrentUser::main().Save();  // As a life that comes back would.
    driver.Step(2);
    Scenes::Find<ItemPopUp>()->Accept();
    driver.Step(2);
    return fault.HasStruck() ? kStruck : kSpared;
}

// Reads five values that have to change together: one of two stars is spent, the task is
// completed, item 2 is applied, XP goes from 0 to 30 and no task is active. Any mix of old and new
// is kTorn.
Outcome Inspect(tool::Driver&) {
    const auto found =
        std::tuple(CurrentUser::main().stars, TaskMaster::Instance()->IsCompleted("living/sofa"),
                   Scenes::FindObject("LivingSofa")->Require<ItemHandler>().currentAppliedID,
                   platform::Store::Get().GetFloat("CurrentXP"), Locator::Get<TaskManager>()->GetActiveTasksCount());
    if (found == std::tuple(2, false, 0, 0.f, 1)) return kNeither;
    // The next task opens as the conversation that the purchase started is closed.
    return found == std::tuple(1, true, 2, 30.f, 0) ? kBoth : kTorn;
}

class PurchaseUnderFault : public testing::TestWithParam<WriteFault::Kind> {};

TEST_P(PurchaseUnderFault, EndsPaidAndFurnishedOrNeither) {
    std::vector<Outcome> results;
    // kStruck only gets the loop started. Both kStruck and kKilled lead to another round, with a
    // new folder and the next write.
    for (Outcome run = kStruck; run != kSpared;) {
        const int nth = static_cast<int>(results.size()) + 1;
        const ScratchFolder data;
        run = InHouse(data, [&](tool::Driver& driver) { return BuySofa(driver, GetParam(), nth); });
        results.push_back(InHouse(data, Inspect));
        ASSERT_NE(run, kTorn) << "at write " << nth;
        ASSERT_TRUE(results.back() == kNeither || results.back() == kBoth) << "at write " << nth;
    }
    // A failure at the first write must leave nothing bought, and the last round, which no fault
    // struck, must show the whole purchase.
    EXPECT_EQ(results.front(), kNeither);
    EXPECT_EQ(results.back(), kBoth);
    EXPECT_TRUE(std::ranges::is_sorted(results)) << "a purchase that was stored was lost by a later write";
    // The spared round is not counted: five results mean four writes.
    RecordProperty("writes", static_cast<int>(results.size()) - 1);
}

// A write that fails once is made again at the next frame's end, without waiting for another change.
TEST(PurchaseUnderGlitch, TheTaskFileCatchesUpWithinTheVisit) {
    int nth = 0;
    for (Outcome run = kStruck; run == kStruck;) {
        ++nth;
        const ScratchFolder data;
        run = InHouse(data, [&](tool::Driver& driver) {
            const Outcome bought = BuySofa(driver, WriteFault::Kind::Glitch, nth);
            driver.Step(2);
            auto file =
                Corvale::SaveSystem::SaveData::Load<Corvale::GameData::TaskList>(Corvale::GameData::TaskList::kSaveKey);
            const TaskData* sofa = file ? file->Find("living/sofa") : nullptr;
            // A file that is still behind gives kNeither, which the assertion below does not
            // accept.
            const bool isCaughtUp = sofa && sofa->completed && !platform::Store::Get().HasKey("TaskFileBehindProfile");
            return isCaughtUp ? bought : kNeither;
        });
        ASSERT_TRUE(run == kStruck || run == kSpared) << "at write " << nth;
    }
}

/// How many of the things a finished task may give the player are held.
int PresentsHeld() {
    int held = 0;
    for (const ItemID item :
         {ItemID::firework, ItemID::glove, ItemID::tornado, ItemID::life, ItemID::extramoves, ItemID::surprise})
        held += CurrentUser::main()[item];
    return held;
}

TEST(TaskPresent, OutlivesAKillRightAfterAccept) {
    const ScratchFolder data;
    // The count is cast to Outcome just to pass through the exit code, which carries 0 to 255; the
    // names of the values mean nothing here.
    const int before = InHouse(data, [](tool::Driver&) { return static_cast<Outcome>(PresentsHeld()); });
    const int given = InHouse(data, [](tool::Driver& driver) {
        Locator::Get<TaskManager>()->SetPopUpTask("living/sofa");
        driver.Step(2);
        Scenes::Find<ItemPopUp>()->pay->Click();
        driver.Step(2);
        return static_cast<Outcome>(PresentsHeld());
    });
    ASSERT_EQ(given, before + 1);
    EXPECT_EQ(InHouse(data, [](tool::Driver&) { return static_cast<Outcome>(PresentsHeld()); }), given);
}

// Glitch is left out because it has its own test, which expects recovery within the same visit.
INSTANTIATE_TEST_SUITE_P(Writes, PurchaseUnderFault,
                         testing::Values(WriteFault::Kind::Kill, WriteFault::Kind::DiskFull),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

}  // namespace
}  // namespace lark
