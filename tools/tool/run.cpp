/*
 * Plays a script as a row of game lives, each in a forked child. Journey first checks every line
 * and merges the header into the options; Play then cuts the lines at `restart` and `kill` and
 * runs the pieces in turn. A child inherits options and script from the parent, and hands back its
 * exit code, the shared clock_ and what it wrote to the data directory. The first life that fails
 * ends the journey.
 */
#include "tool/run.h"

#include <cstring>

#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/scene/value_text.h"
#include "game/game.h"
#include "game/launch_options.h"
#include "platform/log.h"
#include "tool/commands.h"
#include "tool/shared_value.h"
#include "tool/story.h"
#include "tool/temporary_folder.h"

namespace lark::tool {
namespace {

using Lines = std::span<const Script::Line>;

/// The device's clock, in memory that the lives share.
struct WallClock {
    platform::Clock::UtcTime now = platform::VirtualClock::kDefaultStart;
    std::chrono::seconds offset{};
};

// Play consumes these two commands itself, so they do not get to Perform or Validate.
bool EndsLife(const Script::Line& line) {
    return line.command() == "restart" || line.command() == "kill";
}

/// The time that passes between the two lives.
std::chrono::seconds AbsenceAfter(const Script::Line& line) {
    // The constructor calls this just for the check, Play for the value: "restart 2h" gives 7200
    // seconds, and a bare "restart" none.
    if (line.arguments().size() > 1) throw Failure("usage: {} [SPAN]", line.command());
    return line.arguments().empty() ? std::chrono::seconds{} : ReadSpan(line.arguments().front());
}

class Journey {
public:
    explicit Journey(RunOptions options) : options_(std::move(options)), script_(Script::Read(options_.script)) {
        for (const Script::Line& line : script_.lines) {
            // All lines are checked before the first game starts, so a mistake in the last line
            // shows at once and not after a long run.
            OnLine(line, [&] { EndsLife(line) ? void(AbsenceAfter(line)) : Validate(line); });
        }
        ReadHeader();
    }

    bool Play(const std::filesystem::path& dataDirectory) {
        options_.host.dataDirectory = dataDirectory;
        // Each life gets the next seed: 5, 6 and 7 for a script with two restarts. ReadHeader must
        // have run, since it makes sure that there is a seed to count up.
        for (Lines rest = script_.lines;; ++*options_.host.seed) {
            const auto end = std::ranges::find_if(rest, EndsLife);
            const bool isLast = end == rest.end();
            if (!LiveInChild({rest.begin(), end}, !isLast && end->command() == "kill")) return false;
            if (isLast) return true;
            // The child has left the time of its end in clock_, so the absence is added to that. A
            // life that ended at 12:00 and "restart 2h" make the next one begin at 14:00.
            clock_->now += AbsenceAfter(*end);
            // This may leave no lines. A script that ends in "restart" still starts the game once
            // more.
            rest = {end + 1, rest.end()};
            options_.scene.clear();
        }
    }

private:
    /// Says where in the script a failure of `step` lies.
    template <class Step>
    void OnLine(const Script::Line& line, const Step& step) const {
        try {
            step();
        } catch (const std::exception& error) {
            // An error reads like "PATH:12: set moves x: 'x' is no whole number". The words are
            // joined again by blanks, without their quotes or comment.
            throw Failure("{}:{}: {}: {}", options_.script, line.number, fmt::join(line.words, " "), error.what());
        }
    }

    void ReadHeader() {
        // Collects the header's values apart from the options, so that those given at launch win
        // below. The seed is 1 if neither names one.
        platform::HostOptions written{.seed = 1};
        for (const std::string& word : script_.header) {
            const size_t equals = word.find('=');
            if (equals == std::string::npos) throw Failure("'{}' in the header is no KEY=VALUE", word);
            if (!ReadLaunchOption(word.substr(0, equals), word.substr(equals + 1), written)) {
                written.settings.push_back(word);
            }
        }
        platform::HostOptions& host = options_.host;
        if (!host.seed) host.seed = written.seed;
        if (host.pixelSize.x == 0) host.pixelSize = written.pixelSize;
        host.settings.insert(host.settings.begin(), written.settings.begin(), written.settings.end());
        host.settings = platform::WithoutNetworkTime(std::move(host.settings));
    }

    /// False for a key that is an ordinary setting.
    bool ReadLaunchOption(std::string_view key, const std::string& value, platform::HostOptions& host) {
        if (key == "seed") {
            if (!ParseValue(value, host.seed.emplace())) throw Failure("'{}' is no seed", value);
        } else if (key == "size") {
            const auto size = ParsePixelSize(value);
            if (!size) throw Failure("'{}' is no size", value);
            host.pixelSize = *size;
        } else if (key == "scene") {
            // The scene goes straight into options_ and not through `host`, so its precedence is
            // settled here.
            if (options_.scene.empty()) options_.scene = value;
        } else if (key == "story") {
            if (value != "seen") throw Failure("the story can only be 'seen'");
            hasSeenStory_ = true;
        } else if (key == "date") {
            clock_->now = ReadDate(value);
        } else if (key == "zone") {
            clock_->offset = ReadSpan(value);
        } else {
            return false;
        }
        return true;
    }

    bool LiveInChild(Lines lines, bool isKilled) {
        // Text still in the buffers would be copied into the child and printed twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        // The child leaves the statics that it was born with alone: threads of the parent's are not its own.
        if (child == 0) {
            const int code = Live(lines, isKilled);
            std::fflush(nullptr);
            std::_Exit(code);
        }

        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) < 0)
            throw Failure("cannot start the game: {}", std::strerror(errno));
        // A crash throws and so names its signal, while a game that merely failed returns false,
        // having reported its own trouble.
        if (WIFSIGNALED(status)) throw Failure("the game crashed: {}", strsignal(WTERMSIG(status)));
        return WEXITSTATUS(status) == EXIT_SUCCESS;
    }

    /// Gives the child's exit code.
    int Live(Lines lines, bool isKilled) {
        // Only this game's faults count: the process that started it may have logged others.
        const auto outcome = [faultsBefore = Log::FaultCount()] {
            return Log::FaultCount() == faultsBefore ? EXIT_SUCCESS : EXIT_FAILURE;
        };
        // Nothing may escape from here: in the child an exception would unwind into its copy of
        // the parent's Play and Run.
        try {
            Game game(options_.host);
            Driver::clock().SetUtcNow(clock_->now);
            Driver::clock().SetUtcOffset(clock_->offset);
            if (hasSeenStory_) MarkStoryAsSeen();
            Game::Start(options_.scene);

            Driver driver(game.engine());
            driver.Step();
            for (const Script::Line& line : lines) {
                OnLine(line, [&] { Perform(driver, line); });
                // Flushed after each line, so that a crash does not swallow the output of the
                // lines before it.
                std::fflush(stdout);
            }
            *clock_ = {Driver::clock().UtcNow(), Driver::clock().UtcOffset()};
            // Leaves without running the destructor of `game`, unlike a restart, which destroys it
            // at the end of the block. The clock has to be stored before this.
            if (isKilled) std::_Exit(outcome());
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            return EXIT_FAILURE;
        }
        // By now the game is destroyed, so faults logged while it shut down count too.
        return outcome();
    }

    // Must stay before script_, whose initialiser reads the path from it.
    RunOptions options_;
    Script script_;
    bool hasSeenStory_ = false;
    SharedValue<WallClock> clock_;
};

}  // namespace

int Run(RunOptions options) {
    // Lives until Run returns, so that all lives of the journey find the same directory.
    std::optional<TemporaryFolder> temporary;
    std::filesystem::path directory = options.host.dataDirectory;
    if (directory.empty()) directory = temporary.emplace().path();
    return Journey(std::move(options)).Play(directory) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace lark::tool
