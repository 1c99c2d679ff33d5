#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/scratch_folder.h"
#include "tool/run.h"

namespace lark {
namespace {

/// Each is reached from the one before.
constexpr std::string_view kMoments[] = {
    "until Tilvane",
    "until NextWords",
    "tap NextWords\n until DialogueHelper",
    "drag Slot_3x3 Slot_3x2\n until session.moves = 17",
    "until text \"a natural\"",
    "tap NextWords\n until text Woof",
    "tap NextWords\n until Tutorial",
};

struct Way {
    const char* name;
    std::string_view awayAndBack;
};

constexpr Way kWays[] = {
    {"Back", "back\n wait 1\n back\n wait 1"},
    {"Pause", "pause\n resume\n until Pause\n wait 1\n back\n until Field"},
    {"Restart", "pause\n resume\n tap Pause/Restart\n tap LevelSelectedPopup/Play"},
    {"Leave", "pause\n resume\n tap Pause/Home\n until scene = HouseOne\n scene Level\n tap LevelSelectedPopup/Play"},
    {"Quit", "restart\n scene Level\n tap LevelSelectedPopup/Play"},
    {"Kill", "kill\n scene Level\n tap LevelSelectedPopup/Play"},
};

class FirstLesson : public testing::TestWithParam<Way> {};

TEST_P(FirstLesson, CanBeInterruptedAtAnyStepAndStillBeWon) {
    const ScratchFolder folder;
    const std::string path = folder.path() / "interrupted.journey";
    std::string past = "#! scene=Level seed=1\n tap LevelSelectedPopup/Play\n";
    for (const std::string_view moment : kMoments) {
        past += fmt::format("{}\n", moment);
        std::ofstream(path) << past << GetParam().awayAndBack << R"(
            follow
            expect hidden Tutorial
            expect tappable PauseButton
            autoplay
            until YouWin)";
        EXPECT_EQ(tool::Run({.script = path}), EXIT_SUCCESS) << "after: " << moment;
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogue, FirstLesson, testing::ValuesIn(kWays),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace lark
