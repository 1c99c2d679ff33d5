#pragma once

#include <string>
#include <vector>

#include "tool/campaign/motifs.h"

namespace lark::tool {

/// A line of tools/campaign/plan.txt: what one composed level is to be made of.
struct Brief {
    static constexpr std::string_view kSwapRule = "MatchThreeSwapRule";

    /// Throws `Failure` for a word that means nothing.
    static std::vector<Brief> ParseAll(std::string_view text);

    int number = 0;
    int seed = 0;
    std::string_view rule = kSwapRule;
    std::string family = "plain";  ///< Of shapes.
    std::string shape;             ///< Empty leaves the choice to the composer.
    bool chipsRise = false;
    std::vector<const Motif*> motifs;
};

}  // namespace lark::tool
