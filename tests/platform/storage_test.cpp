/*
 * Saves, breaks and reloads player data in a scratch folder, through both the SQLite store and
 * plain files. A Host stands for one run of the game and has to be gone before the next starts,
 * because a data directory accepts one holder at a time. Save writes everything with a single mark
 * character, and ExpectWhole later tells from the marks whether old and new data got mixed. The
 * fault tests strike the first write, then the second and so on, until a save gets through.
 */
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/data_directory.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "platform/write_fault.h"
#include "support/scratch_folder.h"

namespace lark::platform {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Storage : public testing::Test {
protected:
    Host Start(std::vector<std::string> settings = {}) const {
        return Host({.headless = true, .dataDirectory = folder_.path(), .settings = std::move(settings)});
    }

    /// Several pages long, so that a save takes many writes.
    static std::string Text(char mark) { return std::string(10'000, mark); }

    // Replace is called before `flushed` is looked at, so the file is written even when the store
    // could not be. True means that both succeeded.
    static bool Save(char mark) {
        Store::Get().SetString("text", Text(mark));
        Store::Get().SetInt("checksum", mark);
        const bool flushed = Store::Get().Flush();
        return Files::Get().Replace("saves/tasks", Text(mark)) && flushed;
    }

    // The store's text must match the checksum saved with it. The file is judged apart, as a kill
    // between the two steps leaves a new store beside an old file. With nothing saved, the
    // defaults read as mark 0, which passes for a new player.
    void ExpectWhole(char oldMark, char newMark) const {
        const Host host = Start();
        const auto mark = static_cast<char>(Store::Get().GetInt("checksum"));
        EXPECT_THAT(mark, AnyOf(oldMark, newMark));
        EXPECT_TRUE(Store::Get().GetString("text", Text(0)) == Text(mark));
        const std::string file = Files::Get().Read("saves/tasks").value_or(Text(0));
        EXPECT_TRUE(file == Text(oldMark) || file == Text(newMark));
        EXPECT_FALSE(Files::Get().Exists("store.db.damaged-1"));
    }

    /// Mark 0 is a new player.
    void Reset(char mark) const {
        // Removes the folder itself too, so the run that follows starts from nothing. That run
        // ends with this method, before the caller starts its own.
        std::filesystem::remove_all(folder_.path());
        const Host host = Start();
        if (mark) Save(mark);
    }

    ScratchFolder folder_;
};

TEST_F(Storage, ValuesKeepTheirTypesAcrossRuns) {
    // The length is given because a zero byte lies inside. The quote and the byte that is not
    // UTF-8 test how keys and values reach the database.
    const std::string awkward("a\0'\xff", 4);
    {
        const Host host = Start();
        Store& store = Store::Get();
        store.SetInt("int", -7);
        store.SetFloat("float", 2);
        store.SetString("digits", "12");
        store.SetString(awkward, awkward);
        store.SetInt("gone", 1);
        store.Flush();
        // Deleted after the flush, so only the end of the run can save it.
        store.DeleteKey("gone");
    }
    const Host host = Start();
    Store& store = Store::Get();
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("float"), 2);
    // Text is not converted, even if it looks like a number: the default 5 comes back.
    EXPECT_EQ(store.GetInt("digits", 5), 5);
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_FALSE(store.HasKey("gone"));

    // Setting the value already held leaves nothing to write, so a fault armed for the very first
    // write does not strike.
    const WriteFault anyWrite(WriteFault::Kind::DiskFull, 1);
    store.SetInt("int", -7);
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(anyWrite.HasStruck());
}

TEST_F(Storage, AKillAtAnyWriteLeavesTheOldStateOrTheNew) {
    for (const char oldMark : {'\0', 'a'}) {
        int nth = 0;
        // Ends with the first child that outlives its fault. If a run made 12 writes, turns 1 to
        // 12 would be killed and turn 13 would have to leave the new state.
        for (bool killed = true; killed;) {
            SCOPED_TRACE(++nth);
            Reset(oldMark);
            if (fork() == 0) {
                // Armed before the host starts, so the writes of the start count as well.
                const WriteFault fault(WriteFault::Kind::Kill, nth);
                {
                    const Host host = Start();
                    Save('b');
                }
                // Leaves without the test framework's shutdown and the fixture's destructors,
                // which belong to the parent process.
                _exit(0);
            }
            int status = 0;
            wait(&status);
            killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
            ExpectWhole(killed ? oldMark : 'b', 'b');
        }
        EXPECT_GT(nth, 10) << "SQLite's own writes are not being struck";
    }
}

TEST_F(Storage, AFullDiskIsLoggedAndLosesNothing) {
    Log::SetPrintedLevel(Log::Level::Fault);
    int errors = 0;
    const Log::Subscription counter([&](Log::Level, std::string_view) { ++errors; });
    for (const bool roomReturns : {false, true}) {
        for (int nth = 1, saved = false; !saved; ++nth) {
            SCOPED_TRACE(nth);
            Reset('a');
            errors = 0;
            {
                // Declared before the host and so destroyed after it: unless it is reset below,
                // the disk is still full while the run ends.
                std::optional<WriteFault> fault(std::in_place, WriteFault::Kind::DiskFull, nth);
                const Host host = Start();
                saved = Save('b');
                EXPECT_EQ(errors == 0, saved);
                if (roomReturns) {
                    fault.reset();
                    EXPECT_TRUE(Save('b'));
                }
            }
            // Once room has returned, the second save succeeded, and the old state is no longer
            // accepted.
            ExpectWhole(roomReturns ? 'b' : 'a', 'b');
        }
    }
}

TEST_F(Storage, ADamagedStoreIsSetAsideAndTheGameStarts) {
    Reset('a');
    // The saved text alone has 10,000 bytes, so this cuts the database short. The run on the next
    // line sets it aside, and the one after meets a file that is no database at all.
    std::filesystem::resize_file(folder_.path() / Store::kFileName, 5000);
    Start();
    std::ofstream(folder_.path() / Store::kFileName) << Text('?');

    const Host host = Start();
    EXPECT_FALSE(Store::Get().HasKey("text"));
    EXPECT_EQ(Files::Get().Read("store.db.damaged-1").value_or("").size(), 5000u);
    EXPECT_EQ(Files::Get().Read("store.db.damaged-2"), Text('?'));
    EXPECT_TRUE(Save('b'));
}

TEST_F(Storage, NamesCannotLeaveTheDirectory) {
    const Host host = Start();
    for (const std::string& name : std::vector<std::string>{
             "", "..", "../x", "a/../../x", "a//..//../x", "a/./x", "/tmp/x", "//tmp/x", "a/", {"a\0b", 3}}) {
        EXPECT_FALSE(Files::Get().Replace(name, "text")) << name;
        EXPECT_FALSE(Files::Get().Remove(name)) << name;
    }
    // Only a part that is exactly two dots means the parent folder.
    EXPECT_TRUE(Files::Get().Replace("a/..b", "text"));
    // A doubled separator is one.
    EXPECT_TRUE(Files::Get().Replace("b//c", "text"));
    EXPECT_EQ(Files::Get().Read("b/c"), "text");
}

TEST_F(Storage, ABusyOrUnwritableDirectoryIsRefused) {
    {
        const Host host = Start();
        EXPECT_THAT([&] { DataDirectory{folder_.path()}; }, ThrowsMessage<std::runtime_error>(HasSubstr("running")));
    }
    EXPECT_NO_THROW(Start());
    // Nothing can be created below a device file, whatever rights the tests run with.
    EXPECT_THAT([] { DataDirectory{"/dev/null/x"}; }, ThrowsMessage<std::runtime_error>(HasSubstr("Cannot write")));
}

TEST_F(Storage, TheCommandLineHoldsOverTheSettingsFile) {
    std::ofstream(folder_.path() / "settings.json") << R"({"time": {"server": "a", "page": "b"}, "debug": true})";
    {
        // Split at the first equals sign, so the value is "c=d". Dots in a name stand for nesting
        // in the file.
        const Host host = Start({"time.page=c=d"});
        EXPECT_EQ(Settings::Get().Text("time.server"), "a");
        EXPECT_EQ(Settings::Get().Text("time.page"), "c=d");
        EXPECT_TRUE(Settings::Get().Flag("debug"));
    }
    std::ofstream(folder_.path() / "settings.json") << "{";
    EXPECT_THAT([&] { Start(); }, ThrowsMessage<std::runtime_error>(HasSubstr("settings.json")));
}

}  // namespace
}  // namespace lark::platform
