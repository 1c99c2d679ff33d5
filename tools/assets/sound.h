#pragma once

#include "build.h"

namespace lark::assets {

/// Queues a job for each score in sound/music/ and sound/effects/.
void PlanSound(Build& build);

}  // namespace lark::assets
