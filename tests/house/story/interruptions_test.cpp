/*
 * Plays the opening minutes of the story from a script, breaks them off after each step and checks
 * that the player can still reach the next task and a level. The rows of kFirstMinutes build on
 * one another: a run replays the steps up to its row, applies the interruption given as the test
 * parameter, goes back into the house and does what is left to do. Each run is a script in a
 * scratch folder, and the exit code of tool::Run is its verdict.
 */
#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/scratch_folder.h"
#include "tool/run.h"

namespace lark {
namespace {

// What is left to do, in the house, before the next task is open.
constexpr std::string_view kFromTheTutorial = "follow\n tap Accept\n follow";
constexpr std::string_view kFromTheTaskList = "tap TasksButton\n tap Task0/DoIt\n tap Accept\n follow";
constexpr std::string_view kAnyTalk = "follow";

// The order of the rows matters, since reachedBy only makes sense after the steps of the rows
// above it.
struct Moment {
    std::string_view reachedBy;  ///< From the moment before.
    std::string_view leftToDo;
    // Changes to Task2 with the row that taps Task1/DoIt, as from there on Task1 is no longer the
    // one to look for.
    std::string_view nextTask = "Task1";
};

constexpr Moment kFirstMinutes[] = {
    {"tap Play\n until tappable Skip", kFromTheTutorial},
    {"tap Skip\n until scene = HouseOne", kFromTheTutorial},
    {"wait 4\n tap NextLine", kFromTheTutorial},
    {"wait 2\n tap NextLine\n wait 2\n tap NextLine\n wait 1\n tap LastLine\n until Tutorial", kFromTheTutorial},
    {"tap TasksButton\n until text \"costs one star\"", kFromTheTutorial},
    {"tap 0,0\n until text \"Need more?\"", kFromTheTutorial},
    {"tap 0,0\n until text \"pick your sofa\"", kFromTheTutorial},
    {"tap Task0/DoIt\n until tappable Accept", kFromTheTaskList},
    {"tap Accept\n until Conversation", kAnyTalk},
    {"follow", kAnyTalk},
    {"tap Hud/Play\n tap LevelSelectedPopup/Play\n tap BoostersMenu/Start\n follow", kAnyTalk},
    {"autoplay\n until YouWin\n tap YouWin/Home\n until Conversation", kAnyTalk},
    {"follow\n tap TasksButton\n until Tutorial", kAnyTalk},
    {"follow\n tap Task1/DoIt\n tap Accept\n until text Speaker Pobbin", kAnyTalk, "Task2"},
    {"follow\n tap Hud/Play\n tap LevelSelectedPopup/Play\n tap BoostersMenu/Start\n follow\n autoplay 2", kAnyTalk,
     "Task2"},
    {"autoplay\n until YouWin", kAnyTalk, "Task2"},
    {"tap YouWin/Home\n until scene = HouseOne\n tap Hud/Play\n tap LevelSelectedPopup/Play\n tap BoostersMenu/Start\n "
     "follow",
     kAnyTalk, "Task2"},
};

class Interruption : public testing::TestWithParam<std::string_view> {};

TEST_P(Interruption, AtAnyMomentLeavesTheNextTaskAndALevelWithinReach) {
    const ScratchFolder folder;
    const std::string path = folder.path() / "interrupted.journey";
    std::string past;
    for (const Moment& moment : kFirstMinutes) {
        // Never cleared, so the third script taps Play and Skip before it waits 4.
        past += fmt::format("{}\n", moment.reachedBy);
        // Out of the season, whose announcement would come at a different moment in each.
        std::ofstream(path) << fmt::format(R"(#! date=2027-12-28T12:00
            {}{}
            tap Play
            until scene = HouseOne
            {}
            tap TasksButton
            follow
            until tappable {}/DoIt within 2
            tap TaskWindow/Close
            tap Hud/Play
            until scene = Level within 5)",
                                           past, GetParam(), moment.leftToDo, moment.nextTask);
        // The temporary stream is closed at the end of its statement, so the script is complete
        // before it is run. EXPECT lets the later moments run after a failure.
        EXPECT_EQ(tool::Run({.script = path}), EXIT_SUCCESS) << "after: " << moment.reachedBy;
    }
}

// A test name cannot hold spaces or line breaks, so the third value is cut to "back".
INSTANTIATE_TEST_SUITE_P(Story, Interruption, testing::Values("restart", "kill", "back\n wait 1\n restart"),
                         [](const auto& info) { return std::string(info.param.substr(0, info.param.find('\n'))); });

}  // namespace
}  // namespace lark
