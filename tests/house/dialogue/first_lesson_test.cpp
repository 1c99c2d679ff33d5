#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/scratch_folder.h"
#include "tool/run.h"

namespace lark {
namespace {

// The back key dismisses a line. Anywhere else it opens a window, which it also closes.
constexpr std::string_view kOnce = "wait 0.5\n back\n wait 0.5";
constexpr std::string_view kTwice = "back\n wait 1\n back\n wait 1";

struct Moment {
    std::string_view reachedBy;  ///< From the moment before.
    std::string_view backKey;
};

constexpr Moment kMoments[] = {
    {"until Tilvane", kTwice},
    {"until NextWords", kOnce},
    // The board may still be falling into place, and the pause waits for it to settle.
    {"tap NextWords\n until DialogueHelper\n until session.mode = Wait", kTwice},
    {"until session.mode = Wait\n drag Slot_3x3 Slot_3x2\n until session.moves = 17", kTwice},
    {"until text \"a natural\"", kOnce},
    {"tap NextWords\n until text Woof", kOnce},
    {"tap NextWords\n until Tutorial", kTwice},
};

struct Way {
    const char* name;
    std::string_view awayAndBack;

    friend void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }
};

// The dialogue starts with the board, before the level can be paused or played.
constexpr Way kWays[] = {
    {"Back", "{}"},
    {"Pause", "until session.mode = Wait\n pause\n resume\n until Pause\n wait 1\n back\n until Field"},
    // A tutorial that was showing stays over the booster menu until it is tapped through.
    {"Restart",
     "until session.mode = Wait\n pause\n resume\n tap Pause/Restart\n tap LevelSelectedPopup/Play\n follow\n tap "
     "BoostersMenu/Start"},
    {"Leave",
     "until session.mode = Wait\n pause\n resume\n tap Pause/Home\n until scene = HouseOne\n scene Level\n tap "
     "LevelSelectedPopup/Play\n tap BoostersMenu/Start"},
    {"Quit", "restart\n scene Level\n tap LevelSelectedPopup/Play\n tap BoostersMenu/Start"},
    {"Kill", "kill\n scene Level\n tap LevelSelectedPopup/Play\n tap BoostersMenu/Start"},
};

class FirstLesson : public testing::TestWithParam<Way> {};

TEST_P(FirstLesson, CanBeInterruptedAtAnyStepAndStillBeWon) {
    const ScratchFolder folder;
    const std::string path = folder.path() / "interrupted.journey";
    // The first words come with the booster menu, whose closing still takes the back key.
    std::string past =
        "#! scene=Level seed=1\n tap LevelSelectedPopup/Play\n tap BoostersMenu/Start\n until not BoostersMenu\n";
    for (const Moment& moment : kMoments) {
        past += fmt::format("{}\n", moment.reachedBy);
        std::ofstream(path) << past << fmt::format(fmt::runtime(GetParam().awayAndBack), moment.backKey) << R"(
            follow
            expect hidden Tutorial
            expect tappable PauseButton
            autoplay
            until YouWin)";
        EXPECT_EQ(tool::Run({.script = path}), EXIT_SUCCESS) << "after: " << moment.reachedBy;
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogue, FirstLesson, testing::ValuesIn(kWays), testing::PrintToStringParamName());

}  // namespace
}  // namespace lark
