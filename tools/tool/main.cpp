/*
 * Builds the tool's command line and runs the one subcommand that is picked. An `Add` function
 * declares a subcommand, binds its arguments to storage of its own and sets a callback. The
 * callbacks do no work: they put a closure into the `job` that `main` owns. `main` then gives
 * `RunCommand` a lambda that calls `job` and passes on its exit code.
 */
#include "bench/bench.h"
#include "game/command_line.h"
#include "tool/campaign/campaign.h"
#include "tool/check.h"
#include "tool/content.h"
#include "tool/crash.h"
#include "tool/modules.h"
#include "tool/play/play.h"
#include "tool/run.h"

namespace lark::tool {
namespace {

/// What the chosen subcommand does; it gives the exit code.
using Job = std::function<int()>;

// CLI11 keeps a reference to `*names` and writes to it while parsing, after this function has
// returned. So the vector is shared, and the callback's copy of the pointer, which `app` stores,
// keeps it alive. The other subcommands with options use the same pattern.
void AddBench(CLI::App& app, Job& job) {
    CLI::App& command = *app.add_subcommand("bench", "Print speed and memory beside those of a bare sprite loop");
    const auto names = std::make_shared<std::vector<std::string>>();
    command.add_option("names", *names, "The benchmarks to run; all when none is named");
    // `job` is captured by reference, as the caller's variable must be filled; the inner closure
    // takes its own share of `names`.
    command.callback([&job, names] { job = [names] { return bench::Run(*names); }; });
}

// The steps share one `CampaignOptions`. That works because exactly one step is accepted in a run,
// so two of them cannot write to the same field.
void AddCampaign(CLI::App& app, Job& job) {
    CLI::App& campaign = *app.add_subcommand("campaign", "Make and tune the levels (see docs/campaign.md)");
    campaign.require_subcommand(1);
    const auto options = std::make_shared<CampaignOptions>();
    campaign.add_option("--project", options->project, "The project's folder, unless it is the current one");
    // Registers a step, whose function pointer is the only thing that differs in its callback.
    // `callback` gives back the subcommand, so more options can be added to it below. The inner
    // lambdas copy `options` and `step`, which would otherwise dangle once this function returns.
    const auto add = [&](const char* name, const char* help, int (*step)(const CampaignOptions&)) {
        return campaign.add_subcommand(name, help)->callback([&job, options, step] {
            job = [options, step] { return step(*options); };
        });
    };

    CLI::App* compose = add("compose", "Write levels as tools/campaign/plan.txt describes them", ComposeLevels);
    CLI::App* tune = add("tune", "Give levels the moves that suit their place in the game", TuneLevels);
    CLI::App* stars = add("stars", "Set the star scores from the scores of won games", SetStarScores);
    CLI::App* plot = add("plot", "Print the win rate by level as SVG", PlotCampaign);
    // Both steps take the same two options, bound to the same fields. `levels` must be given;
    // `--jobs` accepts 1 and 64 themselves as well as what lies between.
    for (CLI::App* command : {compose, tune}) {
        command->add_option("levels", options->levels, "Numbers, or ranges such as 1-30")->required();
        command->add_option("--jobs", options->jobs, "Levels worked on side by side")->check(CLI::Range(1, 64));
    }
    tune->add_option("--games", options->games, "Games of each level")->check(CLI::PositiveNumber);
    tune->add_option("--seed", options->seed, "The seed of each level's first game");
    for (CLI::App* command : {stars, plot}) {
        command->add_option("games", options->bestGames, "A file of what `play` printed")->required();
    }
    // A second positional, filled after `games` because it is added later. It is not required, so
    // with a single file `randomGames` keeps its default.
    plot->add_option("random", options->randomGames, "Another, of the random player");
}

void AddCheck(CLI::App& app, Job& job) {
    // `Check` takes no options, so the function itself becomes the job and nothing has to be
    // shared.
    app.add_subcommand("check", "Load all the game's data and list what is wrong with it")->callback([&job] {
        job = Check;
    });
}

void AddCrash(CLI::App& app, Job& job) {
    CLI::App& command = *app.add_subcommand("crash", "Kill a journey and fail its writes, and check what is left");
    // An option that is left out keeps the value that `CrashOptions` starts with.
    const auto options = std::make_shared<CrashOptions>();
    command.add_option("script", options->script, "A journey of one life")->required();
    command.add_option("--kills", options->kills, "Kills at random moments")->check(CLI::NonNegativeNumber);
    // Zero must pass the check, since it turns the strikes off; hence not `PositiveNumber`.
    command.add_option("--every", options->every, "Strike every Nth write; 0 for none")->check(CLI::NonNegativeNumber);
    command.add_option("--seed", options->seed, "The seed of the moments");
    command.callback([&job, options] { job = [options] { return Crash(*options); }; });
}

void AddModules(CLI::App& app, Job& job) {
    app.add_subcommand("modules", "List the optional modules that a build may have, and those it has")
        ->callback([&job] { job = PrintModules; });
}

void AddPlay(CLI::App& app, Job& job) {
    CLI::App& command = *app.add_subcommand("play", "Let the computer play levels, and print a line of JSON a game");
    const auto options = std::make_shared<PlayOptions>();
    // The one list of player names: it serves both to check the argument and to translate it. A
    // new `PlayerKind` can be chosen once it has an entry here.
    const std::map<std::string, PlayerKind> players{{"best", PlayerKind::Best},
                                                    {"random", PlayerKind::Random},
                                                    {"monkey", PlayerKind::Monkey},
                                                    {"spender", PlayerKind::Spender}};
    command.add_option("levels", options->levels, "Numbers, ranges such as 1-30, random:1-500, or files")->required();
    command.add_option("--games", options->games, "Games of each level")->check(CLI::PositiveNumber);
    command.add_option("--seed", options->seed, "The seed of each level's first game");
    command.add_option("--fps", options->framesPerSecond, "Frames a second")->check(CLI::Range(10, 1000));
    command.add_option("--patience", options->stuckSeconds, "Seconds without a possible move that count as stuck")
        ->check(CLI::PositiveNumber);
    command.add_option("--jobs", options->jobs, "Games played side by side")->check(CLI::Range(1, 64));
    // The option is read as a string and turned into a `PlayerKind` by hand. CLI11 runs the
    // `IsMember` check before this function, so `at` finds the name and does not throw. `players`
    // is copied into the lambda because the local map is gone by the time of parsing.
    command
        .add_option_function<std::string>(
            "--player", [options, players](const std::string& name) { options->player = players.at(name); },
            "Who plays; best unless told")
        ->check(CLI::IsMember(players));
    command.callback([&job, options] { job = [options] { return Play(*options); }; });
}

void AddRandomLevel(CLI::App& app, Job& job) {
    CLI::App& command = *app.add_subcommand("random-level", "Print the level that `play random:NUMBER` plays");
    const auto number = std::make_shared<int>();
    command.add_option("number", *number)->required()->check(CLI::NonNegativeNumber);
    command.callback([&job, number] { job = [number] { return PrintRandomLevel(*number); }; });
}

void AddContent(CLI::App& app, Job& job) {
    CLI::App& command = *app.add_subcommand("content", "Work on a copy of a content file (see docs/tool.md)");
    // Holds both paths and the switches together, so that one shared pointer keeps everything the
    // callback needs. The flags are independent and may be given together.
    struct Options {
        std::string source;
        std::string copy;
        ContentJobs jobs;
    };
    const auto options = std::make_shared<Options>();
    command.add_option("source", options->source, "The file to read; it is left as it is")->required();
    command.add_option("copy", options->copy, "The file to write")->required();
    command.add_flag("--update-conversations", options->jobs.updateConversations,
                     "Turn conversations of the older form into today's");
    command.add_flag("--number-tasks", options->jobs.numberTasks,
                     "Number the tasks from 0 and name them after their art");
    command.add_flag("--neutral-poses", options->jobs.neutralPoses,
                     "Give every line of every conversation the neutral pose");
    command.callback(
        [&job, options] { job = [options] { return FixContent(options->source, options->copy, options->jobs); }; });
}

void AddRun(CLI::App& app, Job& job) {
    CLI::App& command = *app.add_subcommand("run", "Play a script against the game (see docs/tool.md)");
    const auto options = std::make_shared<RunOptions>();
    command.add_option("script", options->script, "A file, or - for standard input")->required();
    command.add_option("--seed", options->host.seed, "The seed of the game's random choices");
    command.add_option("--scene", options->scene, "The scene to start in")->type_name("NAME");
    // Adds further options to this same command, bound to `options->host`. CLI11 throws when a
    // name is added twice, so these must differ from `--seed` and `--scene` above.
    AddHostOptions(command, options->host);
    command.callback([&job, options] { job = [options] { return Run(*options); }; });
}

}  // namespace
}  // namespace lark::tool

// `job` is declared before the subcommands because their callbacks hold a reference to it, and it
// must outlive the parsing. With exactly one subcommand required, a successful parse leaves it
// filled; calling an empty `std::function` would throw.
int main(int argc, char** argv) {
    using namespace lark::tool;

    CLI::App app("Larkhollow on a virtual clock, for those who develop it.", "larkhollow-tool");
    app.require_subcommand(1);
    Job job;
    AddBench(app, job);
    AddCampaign(app, job);
    AddCheck(app, job);
    AddContent(app, job);
    AddCrash(app, job);
    AddModules(app, job);
    AddPlay(app, job);
    AddRandomLevel(app, job);
    AddRun(app, job);
    // The lambda looks at `job` only when it is called. Passing `job` itself here would copy it
    // while it is still empty.
    return lark::RunCommand(app, argc, argv, [&] { return job(); });
}
