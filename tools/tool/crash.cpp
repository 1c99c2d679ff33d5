/*
 * Tests that the game's books survive being cut short. Each trial plays the scripted journey in a
 * child process with one blow, a kill or a failing write, and then starts the game in a second
 * child on the same data folder. The children report through a shared Diary, which the parent
 * reads once they have ended. The first trial has no blow, and its diary supplies the expected
 * sequence of books, the number of writes to strike and the processor time within which random
 * kills are placed.
 */
#include "tool/crash.h"

#include <csignal>
#include <ctime>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/scene/scenes.h"
#include "game/game.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/service_address.h"
#include "platform/write_fault.h"
#include "tool/books.h"
#include "tool/commands.h"
#include "tool/shared_value.h"
#include "tool/story.h"
#include "tool/temporary_folder.h"

namespace lark::tool {
namespace {

using platform::WriteFault;

/// What befalls one playing of the journey; by default nothing.
struct Blow {
    // The defaults amount to no blow: the write to strike lies beyond any that a journey reaches,
    // and zero seconds sets no timer.
    std::string name = "undisturbed";
    WriteFault::Kind kind = WriteFault::Kind::Kill;
    int write = std::numeric_limits<int>::max();
    /// Of the processor's time, which a busy machine does not stretch.
    double killAfterSeconds = 0;
};

/// What a child leaves for its parent, however it ends.
struct Diary {
    // Equal books in a row are kept once, so an index stands for a change and not for a frame. A
    // journey with more than 256 changes makes at() throw, which InChild turns into a failure.
    void Note(const Books& books) {
        if (length > 0 && entries[length - 1] == books) return;
        entries.at(length) = books;
        ++length;
    }

    /// The books after each frame that changed them.
    std::array<Books, 256> entries;
    size_t length = 0;
    size_t lastBeforeBlow = 0;
    bool wasStruck = false;
    int writes = 0;
    double seconds = 0;
    Books recovered;
};

// Killed means death by SIGKILL alone. A crash by another signal counts as Failure.
enum class End { Success, Failure, Killed };

End InChild(const std::function<void()>& live) {
    // Text still in the buffers would be copied into the child by the fork and could be printed
    // twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int faultsBefore = Log::FaultCount();
        Log::SetPrintedLevel(Log::Level::Fault);
        try {
            live();
        } catch (const std::exception& error) {
            Log::Fault("{}", error.what());
        }
        // Leaves without running the exit handlers and static destructors that the child inherited
        // from its parent. An exception was logged as a fault above, so it fails the child just as
        // any other new fault does.
        std::_Exit(Log::FaultCount() == faultsBefore ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    // A failed fork is tested first, because waitpid with -1 would wait for any child at all.
    if (child < 0 || waitpid(child, &status, 0) < 0) throw Failure("cannot start the game: {}", std::strerror(errno));
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return End::Killed;
    return status == 0 ? End::Success : End::Failure;
}

// The timer belongs to the process that calls this, so the call has to come from inside the child.
void KillAfter(double seconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    // 2.25 s becomes 2 s and 250'000'000 ns. The factor is one short of a billion so that a
    // fraction just below 1 cannot round up to a full second, which the timer would refuse as
    // nanoseconds.
    const itimerspec when{.it_value = {static_cast<time_t>(seconds), std::lround(std::fmod(seconds, 1) * 999'999'999)}};
    timer_t timer{};
    if (timer_create(CLOCK_PROCESS_CPUTIME_ID, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0) {
        throw Failure("cannot set a timer: {}", std::strerror(errno));
    }
}

// The answer has to arrive within the one frame played here. Without it the count stays -1, which
// Recover then reports as a mismatch.
int PurchasesCharged(Driver& driver) {
    int count = -1;
    const std::string address = fmt::format("{}/buyers/{}/purchases?all=1", platform::ServiceAddress("store"),
                                            platform::Device::Get().UniqueId());
    platform::Http::Get().Send(platform::HttpRequest::Get(address), [&](const platform::HttpResponse& response) {
        count = static_cast<int>(nlohmann::json::parse(response.body).size());
    });
    driver.Step();
    return count;
}

class Trials {
public:
    explicit Trials(const std::string& path) : script_(Script::Read(path)) {
        // The expected books are still empty during this first trial, so IsRecoverySound measures
        // the journey against its own diary.
        Try({});
        if (failures_ > 0) throw Failure("the journey fails by itself");
        undisturbed_ = *diary_;
    }

    /// False when the journey ended before the blow fell.
    bool Try(const Blow& blow) {
        const TemporaryFolder folder;
        // A new folder and a fixed seed for each trial let the journey run alike every time, so
        // that a write number or a diary index means the same moment in all of them.
        const platform::HostOptions host{
            .headless = true, .dataDirectory = folder.path(), .seed = 1, .settings = platform::WithoutNetworkTime()};
        *diary_ = {};
        const End end = InChild([&] { Play(host, blow); });
        if (end == End::Failure) {
            Report(blow, "the journey failed");
        } else if (InChild([&] { Recover(host); }) != End::Success) {
            Report(blow, "the next start failed");
        } else if (!IsRecoverySound()) {
            Report(blow, fmt::format("the game had {}, and came back with {}",
                                     diary_->entries[diary_->lastBeforeBlow].ToString(), diary_->recovered.ToString()));
        }
        // A killed child may die before it can note that it was struck, so its end counts as well.
        // The second child leaves wasStruck as the journey set it.
        return end == End::Killed || diary_->wasStruck;
    }

    double seconds() const { return undisturbed_.seconds; }
    int writes() const { return undisturbed_.writes; }
    int failures() const { return failures_; }

private:
    void Play(const platform::HostOptions& host, const Blow& blow) {
        if (blow.killAfterSeconds > 0) KillAfter(blow.killAfterSeconds);
        // Declared outside the game's block, so that the writes made while the game closes are
        // still struck and counted. The final figures are read after that block for the same
        // reason.
        const WriteFault fault(blow.kind, blow.write);
        {
            Game game(host);
            MarkStoryAsSeen();
            Game::Start();
            Driver driver(game.engine());
            driver.afterFrame = [&] {
                diary_->Note(Books::Read());
                diary_->wasStruck = fault.HasStruck();
                // One failed write is made up for by the end of the journey.
                if (!fault.HasStruck() || blow.kind == WriteFault::Kind::Glitch) {
                    // Once the blow has fallen this index stands still while the diary may go on
                    // growing, as after a full disk. It marks the oldest books that the next start
                    // may come back with.
                    diary_->lastBeforeBlow = diary_->length - 1;
                }
            };
            driver.Step();
            for (const Script::Line& line : script_.lines) Perform(driver, line);
        }
        diary_->wasStruck = fault.HasStruck();
        // With the default of 2147483647 and 2147483607 writes still to go, the journey made 40.
        diary_->writes = blow.write - fault.WritesToGo();
        diary_->seconds = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    }

    void Recover(const platform::HostOptions& host) {
        Game game(host);
        Game::Start();
        Driver driver(game.engine());
        driver.Step();
        // The house's store takes in what was paid for and not yet granted.
        Scenes::LoadNow("HouseOne");
        driver.Wait(1);
        diary_->recovered = Books::Read();
        if (const int charged = PurchasesCharged(driver); charged != diary_->recovered.purchases) {
            throw Failure("{} purchases were charged, and the game has {}", charged, diary_->recovered.ToString());
        }
    }

    /// The frame that was cut short may have stored the next entry.
    bool IsRecoverySound() const {
        // If the blow fell after 5 entries, lastBeforeBlow is 4, and entries 4 and 5 of the
        // undisturbed journey are accepted. After a whole journey of 9 entries just the last one
        // is, since the range stops at the list's end. A child killed before its first note may
        // come back with the very first entry.
        const Diary& whole = undisturbed_.length > 0 ? undisturbed_ : *diary_;
        const auto first = whole.entries.begin() + diary_->lastBeforeBlow;
        const auto last = whole.entries.begin() + std::min(diary_->length + 1, whole.length);
        return first < last && std::find(first, last, diary_->recovered) != last;
    }

    void Report(const Blow& blow, std::string_view what) {
        ++failures_;
        fmt::print("{}: {}\n", blow.name, what);
    }

    Script script_;
    SharedValue<Diary> diary_;
    // A copy, because each trial clears the shared diary.
    Diary undisturbed_;
    int failures_ = 0;
};

void StrikeWrites(Trials& trials, std::string_view name, WriteFault::Kind kind, int every) {
    int count = 0;
    // With every at 10 and 35 writes, the blows fall at writes 10, 20 and 30.
    for (int write = every; write <= trials.writes(); write += every) {
        count += trials.Try({fmt::format("{} at write {}", name, write), kind, write});
    }
    fmt::print("{}: {} of {} writes struck\n", name, count, trials.writes());
}

}  // namespace

int Crash(const CrashOptions& options) {
    Trials trials(options.script);
    // Zero has to be kept out of StrikeWrites, where a step of zero would never end the loop.
    if (options.every > 0) {
        StrikeWrites(trials, "kill", WriteFault::Kind::Kill, options.every);
        StrikeWrites(trials, "full disk", WriteFault::Kind::DiskFull, options.every);
        StrikeWrites(trials, "glitch", WriteFault::Kind::Glitch, options.every);
    }
    RandomSource random(options.seed);
    // Counts just the trials in which the kill fell. When the journey ends first, another moment
    // is drawn.
    for (int kills = 0; kills < options.kills;) {
        // The lower bound stays above zero because a moment of 0 would mean no timer.
        const double moment = trials.seconds() * random.Range(0.001f, 1.f);
        kills += trials.Try({.name = fmt::format("kill after {:.3f} s", moment), .killAfterSeconds = moment});
    }
    fmt::print("{} kills at random moments; {} failures in all\n", options.kills, trials.failures());
    return trials.failures() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace lark::tool
