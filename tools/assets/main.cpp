/*
 * Plans the sound, atlas and icon jobs on one Build, runs them and prints their faults. The exit
 * status is 2 for wrong usage, 1 for faults or an exception, and 0 otherwise.
 */
#include <fmt/format.h>

#include "atlas.h"
#include "sound.h"

int main(int argc, char** argv) try {
    using namespace lark::assets;
    if (argc != 3) {
        fmt::print(stderr, "Usage: larkhollow-assets SOURCES OUTPUT\nTurns art into atlases and scores into sound.\n");
        return 2;
    }

    Build build(argv[1], argv[2]);
    if (!fs::is_directory(build.sources())) throw std::runtime_error(build.sources().string() + " is not a folder");
    PlanSound(build);  // First, because the tunes are the longest jobs.
    PlanAtlases(build);
    PlanIcon(build);
    build.RunJobs();

    for (const std::string& fault : build.faults()) fmt::print(stderr, "{}\n", fault);
    if (!build.faults().empty()) return 1;

    // Reached only without faults, so a failed build removes no stale output and prunes nothing.
    for (const char* name : {"atlases", "sound", "icon.png"}) build.RemoveStale(name);
    build.cache().Prune();
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "larkhollow-assets: {}\n", failure.what());
    return 1;
}
