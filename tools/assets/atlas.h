#pragma once

#include "build.h"

namespace lark::assets {

/// Queues the jobs that turn each folder of art/ into an atlas.
void PlanAtlases(Build& build);

/// Queues the job that draws the window's icon, if there is one.
void PlanIcon(Build& build);

}  // namespace lark::assets
