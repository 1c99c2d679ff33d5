#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lark::tool {

struct CampaignOptions {
    std::filesystem::path project = ".";
    std::vector<std::string> levels;  ///< Each a number or a range "1-30".
    int games = 100;                  ///< Of each level that is tuned.
    uint64_t seed = 1000;             ///< Of the first of them; far from those that `play` starts with.
    int jobs = 1;
    std::filesystem::path bestGames;    ///< What `play` printed.
    std::filesystem::path randomGames;  ///< The same for the random player, or empty.
};

// The subcommands of `campaign`; docs/campaign.md tells how they work together.

/// Writes those of the levels that the plan lists.
int ComposeLevels(const CampaignOptions& options);
/// Sets the moves of each level.
int TuneLevels(const CampaignOptions& options);
/// Sets the star scores of each level that was won, unless they are its goal.
int SetStarScores(const CampaignOptions& options);
/// Prints the plot. It fails when a level is outside its band.
int PlotCampaign(const CampaignOptions& options);

}  // namespace lark::tool
