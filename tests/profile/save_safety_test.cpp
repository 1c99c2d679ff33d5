/*
 * Breaks a save at its first write, then at its second and so on, and checks that the stored
 * profile is afterwards wholly the old one or wholly the new. Each round stores mark 11, saves
 * mark 22 under a WriteFault and reads back what is left. The loops need no count of the writes,
 * as they end once the fault lies beyond the last one.
 */
#include <set>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/host.h"
#include "platform/log.h"
#include "platform/write_fault.h"
#include "profile/current_user.h"
#include "profile/user_utils.h"
#include "support/scratch_folder.h"

namespace lark {
namespace {

using platform::Host;
using platform::WriteFault;

constexpr int kLevels = 300;
constexpr int kOld = 11;
constexpr int kNew = 22;

/// The profile spans many pages of the store, and every part of it bears the mark.
class SaveSafety : public testing::Test {
protected:
    SaveSafety() { Log::SetPrintedLevel(Log::Level::Fault); }

    Host Start() const { return Host({.headless = true, .dataDirectory = folder_.path(), .seed = 1}); }

    void RunAndSave(int mark) const {
        const Host host = Start();
        CurrentUser user;
        user.stars = mark;
        for (int level = 1; level <= kLevels; ++level) user.sessions[level].bestScore = mark;
        user.Save();
    }

    int StoredMark() const {
        const Host host = Start();
        const auto user = UserUtils::ReadProfileFromDevice();
        // A profile pieced together from two saves would show here, as its last level and its
        // stars would disagree.
        EXPECT_EQ(user->GetScore(kLevels), user->stars);
        return user->stars;
    }

    ScratchFolder folder_;
};

TEST_F(SaveSafety, AKillAtAnyWriteLeavesTheOldProfileOrTheNew) {
    std::set<int> survivors;
    for (int nth = 1;; ++nth) {
        RunAndSave(kOld);
        if (fork() == 0) {
            const WriteFault fault(WriteFault::Kind::Kill, nth);
            RunAndSave(kNew);
            // _exit runs no destructors, so the child does not tear down the folder that the
            // parent still uses.
            _exit(0);
        }
        int status = 0;
        wait(&status);
        // A normal exit means that the save made fewer than nth writes.
        if (!WIFSIGNALED(status)) break;
        survivors.insert(StoredMark());
    }
    EXPECT_EQ(survivors, (std::set{kOld, kNew}));
}

TEST_F(SaveSafety, AFullDiskIsLoggedAndLosesNothingThatWasStored) {
    int errors = 0;
    const Log::Subscription counter([&](Log::Level level, std::string_view) { errors += level == Log::Level::Error; });
    for (int nth = 1;; ++nth) {
        RunAndSave(kOld);
        errors = 0;
        {
            const WriteFault fault(WriteFault::Kind::DiskFull, nth);
            RunAndSave(kNew);
        }
        // Taken before the next read, whose own errors must not count.
        const bool wasLogged = errors > 0;
        const int mark = StoredMark();
        if (mark == kNew) {
            // At least five earlier rounds must have failed, or the fault was hardly tried.
            EXPECT_GT(nth, 5);
            break;
        }
        ASSERT_TRUE(mark == kOld && wasLogged) << "write " << nth;
    }
}

}  // namespace
}  // namespace lark
