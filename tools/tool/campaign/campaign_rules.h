#pragma once

#include <string>
#include <vector>

#include "match3/session/level/level_design.h"

namespace lark::tool {

/// What is wrong with these levels as a whole, when they are played in this order: docs/campaign.md lists the rules.
std::vector<std::string> FindCampaignProblems(const std::vector<LevelDesign>& levels);

}  // namespace lark::tool
