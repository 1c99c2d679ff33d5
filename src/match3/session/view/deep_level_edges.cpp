/*
 * Places two marks at the ends of the active area when a level starts, then lets one sequence
 * watch that area and glide both marks to each new place. The sequence runs from level start to
 * level end, where it is stopped and the marks are switched off. Positions come from row numbers
 * alone, so x stays fixed.
 */
#include "match3/session/view/deep_level_edges.h"

#include "app/project.h"
#include "engine/scene/description.h"
#include "match3/session/board/running_level.h"
#include "match3/session/flow/session_info.h"

namespace lark {
namespace {

constexpr float kMarkX = 2.5f;
/// In cells a second.
constexpr float kGlideSpeed = 9;

Vec2 PlaceUnder(int row) {
    return {kMarkX, static_cast<float>(row) * RunningLevel::SlotOffset()};
}

/// Whether it is there.
bool Approach(Object& mark, int row) {
    Vec2& position = mark.transform().position;
    // Nine cells a second: about 0.15 of a cell in a frame of 1/60 second.
    const float step = kGlideSpeed * RunningLevel::SlotOffset() * Time::MotionDelta(Timebase::Real);
    position = MoveTowards(position, PlaceUnder(row), step);
    return position == PlaceUnder(row);
}

}  // namespace

void DeepLevelEdges::Describe(Description<DeepLevelEdges>& type) {
    type.Field("top", &DeepLevelEdges::top).Field("bottom", &DeepLevelEdges::bottom);
}

void DeepLevelEdges::Initialize() {
    Project::onLevelStart.Add(*this, &DeepLevelEdges::OnLevelStart);
    Project::onLevelEnd.Add(*this, &DeepLevelEdges::OnLevelEnd);
}

void DeepLevelEdges::OnLevelStart() {
    const area& active = SessionInfo::current->activeArea();
    top->transform().position = PlaceUnder(active.up() + 1);
    bottom->transform().position = PlaceUnder(active.position.y);
    StartSequence(FollowActiveArea());
}

void DeepLevelEdges::OnLevelEnd() {
    StopSequences();
    for (const Handle<Object> mark : {top, bottom}) {
        if (mark) mark->SetActive(false);
    }
}

Sequence DeepLevelEdges::FollowActiveArea() {
    for (area shown = SessionInfo::current->activeArea();;) {
        co_await Until([&] { return SessionInfo::current->activeArea() != shown; });
        // The glide heads for the area read here. One that changes meanwhile is noticed by the
        // wait above, once both marks have arrived.
        shown = SessionInfo::current->activeArea();
        for (;; co_await NextFrame()) {
            // Both move each frame, until both are there.
            const bool topThere = Approach(*top, shown.up() + 1);
            // The top mark has already moved by now: calling it second in this condition would
            // skip it whenever the bottom one was still on its way.
            if (Approach(*bottom, shown.position.y) && topThere) break;
        }
    }
}

}  // namespace lark
