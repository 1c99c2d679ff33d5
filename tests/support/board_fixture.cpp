/*
 * Drives single moves on a board and turns boards into text that can be compared. `Gaps` reduces
 * the output of `Picture` to three signs, and `Rows` brings an indented drawing into the same
 * layout.
 */
#include "support/board_fixture.h"

#include <fmt/format.h>

namespace lark {

void BoardFixture::PlayPinned(const Level& level) {
    Start(level);
    ASSERT_TRUE(RunUntil([] { return !Slot::allActive.Where([](const Slot&) { return true; }).empty(); }));
    for (Slot& slot : Slot::all) slot.gravity = false;
    Settle();
}

void BoardFixture::Swap(int2 from, int2 to) {
    Drag(from, to);
    Settle();
}

std::string BoardFixture::Gaps() {
    const std::string picture = Picture();
    std::string gaps;
    for (const std::string_view row : SplitList(picture, '\n')) {
        // An empty slot's marks begin with "_" even if more follow, so "_+a" is a gap too.
        for (const std::string_view cell : SplitList(row, ' '))
            gaps += cell == "#" ? "# " : cell[0] == '_' ? "x " : ". ";
        // The row's last space becomes its line break: "# _ a" gives "# x .".
        gaps.back() = '\n';
    }
    gaps.pop_back();
    return gaps;
}

std::string BoardFixture::Rows(std::string_view drawn) {
    std::vector<std::string> rows;
    for (const std::string_view row : SplitList(drawn, '\n')) {
        rows.push_back(fmt::to_string(fmt::join(SplitList(row, ' '), " ")));
    }
    return fmt::to_string(fmt::join(rows, "\n"));
}

int BoardFixture::CountGaps() {
    return static_cast<int>(Slot::all.Where([](const Slot& slot) { return slot.IsEmpty(); }).size());
}

}  // namespace lark
