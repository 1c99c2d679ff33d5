#pragma once

#include <climits>

#include "core/int2.h"
#include "core/side.h"
#include "engine/scene/handle.h"
#include "engine/sequence/sequence.h"

namespace lark {

class Slot;

/// Rays that advance cell by cell to the edge of play, across holes, and hit each cell once.
struct RayBlast {
    int2 center;
    std::vector<Side> sides;
    int offset = 0;  ///< Cells added on either side of each ray.
    int firstDistance = 1;
    int lastDistance = INT_MAX;
    float stepSeconds = 0.06f;
    // How the head of a ray pushes the chips around it.
    float pushRadius = 3;
    float pushForce = 13;
};

Sequence Fire(RayBlast blast);

/// The cells in play that touch this one, by an edge or a corner.
std::vector<Handle<Slot>> SlotsAround(int2 center);
/// Hits them all at once, as one explosion.
void BlastSlots(const std::vector<Handle<Slot>>& slots);

}  // namespace lark
