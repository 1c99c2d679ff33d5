/*
 * Carries out the steps that make and check a campaign's levels. Composing writes whole level
 * files, tuning then replaces their number of moves, and the star scores and the plot work from
 * results of games played earlier. Composing and tuning play many games, so they share their
 * levels among workers; the other two run in a single pass.
 */
#include "tool/campaign/campaign.h"

#include "match3/session/goals/stars_goal.h"
#include "platform/log.h"
#include "tool/campaign/composer.h"
#include "tool/campaign/difficulty.h"
#include "tool/campaign/level_file.h"
#include "tool/campaign/results.h"
#include "tool/campaign/text_file.h"
#include "tool/campaign/trial.h"
#include "tool/play/level_stage.h"
#include "tool/play/play.h"
#include "tool/play/workers.h"

namespace lark::tool {
namespace {

/// A newcomer is still finding out how to move, which the computer need not.
constexpr int kFewestOpeningMoves = 18;

std::vector<int> ReadNumbers(const std::vector<std::string>& words) {
    std::vector<int> numbers;
    for (const std::string& word : words) {
        const auto range = ReadRange(word);
        if (!range) throw Failure("{} is no level number or range", word);
        // Both ends belong to the range, so "3-5" gives 3, 4 and 5. A range whose end is below its
        // start adds nothing.
        for (int number = range->first; number <= range->second; ++number) numbers.push_back(number);
    }
    return numbers;
}

/// Shares the levels out among the jobs, and prints the line that `work` gives for each. One that fails stops no other.
int ForEachLevel(const std::vector<int>& numbers, int jobs, const std::function<std::string(int, Driver&)>& work) {
    // Each worker takes every `jobs`-th entry: with 5 levels and 2 jobs, the first takes entries
    // 0, 2 and 4 and the second 1 and 3. `jobs` must be at least 1 for the loop to advance.
    const auto share = [&](int index, std::FILE* lines) {
        // Taken before the stage is built, so that faults logged during its setup count too.
        const int faultsBefore = Log::FaultCount();
        LevelStage stage;
        bool isDone = true;
        for (size_t i = index; i < numbers.size(); i += jobs) {
            try {
                fmt::print(lines, "{:3}  {}\n", numbers[i], work(numbers[i], stage.driver));
            } catch (const std::runtime_error& error) {
                fmt::print(lines, "{:3}  FAILED: {}\n", numbers[i], error.what());
                isDone = false;
            }
            std::fflush(lines);
        }
        // A fault that was merely logged fails the share as well, even if every level printed a
        // result.
        return isDone && Log::FaultCount() == faultsBefore;
    };
    return RunWorkers(jobs, share) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int ComposeLevels(const CampaignOptions& options) {
    const std::filesystem::path folder = options.project / "tools/campaign";
    const Composer composer(folder);
    const std::vector<Brief> plan = Brief::ParseAll(ReadTextFile(folder / "plan.txt"));
    // Finds the first brief with the number, so a later line for the same level has no effect.
    const auto briefOf = [&](int number) { return std::ranges::find(plan, number, &Brief::number); };

    std::vector<int> numbers = ReadNumbers(options.levels);
    // Leaves only levels that have a brief, which is why the result of `briefOf` can be
    // dereferenced below.
    std::erase_if(numbers, [&](int number) { return briefOf(number) == plan.end(); });
    return ForEachLevel(numbers, options.jobs, [&](int number, Driver& driver) {
        const Draft draft = composer.Compose(*briefOf(number), driver);
        LevelFile(options.project, number).Write(draft.ToText());
        return fmt::format("{}, weight {}, about {} moves", draft.layout.shape.name, draft.weight, draft.moves);
    });
}

int TuneLevels(const CampaignOptions& options) {
    return ForEachLevel(ReadNumbers(options.levels), options.jobs, [&](int number, Driver& driver) {
        const LevelFile file(options.project, number);
        const Difficulty difficulty = Difficulty::OfLevel(number);
        const std::vector<int> needed = MeasureMovesNeeded(driver, file.Read(), options.seed, options.games);

        int moves = ChooseMoves(needed, difficulty.aim, kMostMoves);
        // Only the opening band reaches 100, so this picks out levels 1 to 10. A choice of 14
        // moves becomes 18 there.
        if (difficulty.most == 100) moves = std::max(moves, kFewestOpeningMoves);
        // Measured after the raise, so the band is checked against the moves that will be written.
        const float percent = PercentWonWithin(moves, needed);
        const std::string outcome =
            fmt::format("{} moves win {:.0f}%; the quickest game took {}", moves, percent, std::ranges::min(needed));
        // A game that took 0 moves was won before the player did anything, which is refused
        // whatever the percentage. Throwing here leaves the file's moves as they were.
        if (!difficulty.Allows(percent) || std::ranges::min(needed) == 0) throw Failure("{}", outcome);
        file.SetFigure("moves", moves);
        return outcome;
    });
}

int SetStarScores(const CampaignOptions& options) {
    const LevelStage stage;
    const auto isScoreGoal = [](const LevelGoalInfo& goal) { return goal.prefab && goal.prefab->Is<StarsGoal>(); };
    for (const auto& [number, results] : ReadResults(options.bestGames)) {
        const LevelFile file(options.project, number);
        // `StarScores::From` needs at least one score, so levels without a win are passed over.
        if (results.winningScores.empty() || std::ranges::any_of(file.Read().goals, isScoreGoal)) continue;

        // Each score comes out at least 5 above the one before, so the three stars stay distinct
        // even if all wins scored alike.
        const StarScores stars = StarScores::From(results.winningScores);
        file.SetFigure("star1", stars.first);
        file.SetFigure("star2", stars.second);
        file.SetFigure("star3", stars.third);
    }
    return EXIT_SUCCESS;
}

int PlotCampaign(const CampaignOptions& options) {
    const Results best = ReadResults(options.bestGames);
    fmt::print("{}", PlotWinRates(best, options.randomGames.empty() ? Results{} : ReadResults(options.randomGames)));

    bool isInBands = true;
    for (const auto& [number, results] : best) {
        const Difficulty band = Difficulty::OfLevel(number);
        // Goes on after a level outside its band, so one run reports them all before it fails.
        if (band.Allows(results.percentWon())) continue;
        Log::Error("Level {} is won {:.0f}% of the time, not {} to {}%", number, results.percentWon(), band.least,
                   band.most);
        isInBands = false;
    }
    return isInBands ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace lark::tool
