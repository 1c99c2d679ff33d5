/*
 * Tours the scenes again and again and checks that the heap does not grow by more than a set
 * slack. The short and the long test share one measurement and differ in rounds and slack.
 */
#include <malloc.h>

#include "support/game_fixture.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace lark {
namespace {

size_t KilobytesInUse() {
#if __has_feature(address_sanitizer)
    // AddressSanitizer brings its own allocator, whose blocks mallinfo2 would not count.
    return __sanitizer_get_current_allocated_bytes() / 1024;
#else
    const auto heap = mallinfo2();
    // Large blocks that malloc maps on their own are counted in `hblkhd` and not in `uordblks`.
    return (heap.uordblks + heap.hblkhd) / 1024;
#endif
}

class Memory : public GameFixture {
protected:
    /// Four changes of scene a round.
    void ExpectLevelAfter(int rounds, size_t slackKilobytes) {
        StartGame();
        // Whatever is loaded once and then kept should be in memory before the first measurement,
        // or it would pass for growth.
        Tour(2);
        const size_t before = KilobytesInUse();
        Tour(rounds);
        const size_t after = KilobytesInUse();
        fmt::print("{} kB before, {} kB after\n", before, after);
        EXPECT_LT(after, before + slackKilobytes);
    }

private:
    void Tour(int rounds) {
        for (int i = 0; i < rounds; ++i) {
            RunScript(R"(scene HouseOne
                         wait 1
                         scene Level
                         tap LevelSelectedPopup/Play
                         autoplay 1
                         scene HouseTwo
                         wait 1
                         scene Menu
                         wait 1)");
        }
    }
};

TEST_F(Memory, StaysLevelOverChangesOfScene) {
    ExpectLevelAfter(3, 500);
}

TEST_F(Memory, StaysLevelOver200ChangesOfScene) {
    // Fifty rounds of four changes. The slack comes to 40 kB a round, against some 167 in the
    // short test, so a slower leak shows here.
    ExpectLevelAfter(50, 2000);
}

}  // namespace
}  // namespace lark
