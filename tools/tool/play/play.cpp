/*
 * Turns words into levels, plays each with a run of seeds and prints a line of JSON per game; a
 * script command also plays a level that is already running. The games form one numbered list, of
 * which each job takes every so many. Stuck games and logged faults both end up in the exit code.
 */
#include "tool/play/play.h"

#include <fstream>
#include <sstream>

#include "app/pages/question.h"
#include "engine/scene/value_text.h"
#include "game/game.h"
#include "match3/pieces/boosters/ui/booster_menu.h"
#include "match3/session/flow/level_assistant.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/level/level_check.h"
#include "platform/log.h"
#include "tool/play/level_game.h"
#include "tool/play/level_stage.h"
#include "tool/play/random_level.h"
#include "tool/play/workers.h"

namespace lark::tool {
namespace {

constexpr float kStartSeconds = 15;
constexpr float kAutoplaySeconds = 30 * 60;
constexpr std::string_view kRandomPrefix = "random:";

std::vector<LevelDesign> ReadLevels(const std::vector<std::string>& words) {
    std::vector<LevelDesign> levels;
    for (const std::string& word : words) {
        const bool isRandom = word.starts_with(kRandomPrefix);
        // A word that gives no range is read as a file under its full name, prefix included.
        const auto range = ReadRange(std::string_view(word).substr(isRandom ? kRandomPrefix.size() : 0));
        if (!range) {
            levels.push_back(ReadLevelFile(word));
            continue;
        }
        for (int number = range->first; number <= range->second; ++number) {
            const auto level = isRandom ? std::make_shared<LevelDesign>(LevelDesign::Parse(RandomLevelText(number)))
                                        : LevelAssistant::main->LoadDesign(number);
            if (!level) throw Failure("there is no level {} that can be played", number);
            levels.push_back(*level);
        }
    }
    return levels;
}

/// Plays every `jobs`th game, from the one of this index on.
bool PlayShare(const PlayOptions& options, int index, std::FILE* lines) {
    // Counted before the stage is built, so faults logged while the game starts also fail the
    // share.
    const int faultsAtStart = Log::FaultCount();
    LevelStage stage(options.seed, options.framesPerSecond);
    bool isSound = true;
    // Numbered levels come from the running game, so the stage has to be up first.
    const std::vector<LevelDesign> levels = ReadLevels(options.levels);
    // Games of one level are neighbours in the list. With 2 levels, 3 games, 2 jobs and seed 10,
    // index 1 takes i = 1, 3, 5: the first level with seed 11, then the second with seeds 10 and
    // 12.
    for (int64_t i = index; i < std::ssize(levels) * options.games; i += options.jobs) {
        const int faultsBefore = Log::FaultCount();
        const uint64_t seed = options.seed + static_cast<uint64_t>(i % options.games);
        const GameRecord record =
            PlayGame(stage.driver, levels[i / options.games], seed, options.player, options.stuckSeconds);
        fmt::print(lines, "{}\n", record.ToLine());
        // Hands over each record at once, so that finished games are kept if a later one ends the
        // process.
        std::fflush(lines);

        if (Log::FaultCount() > faultsBefore) Log::Error("Level {} logged a fault with seed {}", record.level, seed);
        isSound = isSound && record.result != GameRecord::Result::Stuck;
    }
    return isSound && Log::FaultCount() == faultsAtStart;
}

}  // namespace

LevelDesign ReadLevelFile(const std::string& path) {
    const std::ifstream file(path);
    if (!file) throw Failure("{} is no level number, range or file", path);
    try {
        LevelDesign level = LevelDesign::Parse((std::ostringstream() << file.rdbuf()).str());
        level.file = path;
        // Inside the `try`, so that a `LevelError` from this check is also reported with the path.
        RequirePlayable(level);
        return level;
    } catch (const LevelError& error) {
        throw Failure("{} can't be read: {}", path, error.AtLine());
    }
}

std::optional<std::pair<int, int>> ReadRange(std::string_view word) {
    const size_t dash = word.find('-');
    std::pair<int, int> range;
    // Without a dash both ends are read from the whole word, so "7" gives 7 and 7. A reversed
    // range such as "5-3" gives nothing.
    const bool isRange = ParseValue(word.substr(0, dash), range.first) &&
                         ParseValue(dash == std::string_view::npos ? word : word.substr(dash + 1), range.second);
    return isRange && range.first <= range.second ? std::optional(range) : std::nullopt;
}

int Play(const PlayOptions& options) {
    const auto share = std::bind_front(PlayShare, std::cref(options));
    // A single job runs in this process and prints straight to stdout.
    return (options.jobs == 1 ? share(0, stdout) : RunWorkers(options.jobs, share)) ? EXIT_SUCCESS : EXIT_FAILURE;
}

int PrintRandomLevel(int number) {
    const Game game({.headless = true, .settings = platform::WithoutNetworkTime()});
    Game::Start("Level");
    fmt::print("{}\n", RandomLevelText(number));
    return EXIT_SUCCESS;
}

void Autoplay(Driver& driver, Words arguments) {
    const auto hasStarted = [] {
        const Handle<BoosterMenu> menu = BoosterMenu::main;
        // The condition acts as well as asks: it starts the level from the menu whenever a look
        // finds that open.
        if (menu && menu->IsActiveAndEnabled()) menu->StartLevel();
        return SessionInfo::IsPlaying();
    };
    if (!driver.WaitUntil(hasStarted, kStartSeconds)) throw Failure("no level is being played");

    const SessionInfo& session = *SessionInfo::current;
    // With 20 moves left and an argument of 5, play stops at 15. Without an argument the bound is
    // -1, below any count down to zero.
    const int movesToKeep =
        arguments.empty() ? -1 : session.GetMovesCount() - static_cast<int>(ReadNumber(arguments[0]));
    Running player = StartPlayer(PlayerKind::Best);
    const bool hasEnded = driver.WaitUntil(
        [&] {
            // `isPlaying` is asked first, so the rule is not touched once the session has stopped
            // playing.
            return !session.isPlaying || session.rule->targetIsReached || Question::IsOpen() ||
                   session.GetMovesCount() <= movesToKeep;
        },
        kAutoplaySeconds);
    // Stopped before the check, so that a timeout leaves no player at work behind the failure.
    player.Stop();
    if (!hasEnded) throw Failure("the level does not end");
}

}  // namespace lark::tool
