#include "match3/session/view/deep_level_edges.h"

#include "app/project.h"
#include "engine/scene/description.h"
#include "engine/ui/canvas_group.h"
#include "match3/session/board/running_level.h"
#include "match3/session/flow/session_info.h"

namespace lark {
namespace {

constexpr float kMarkX = 2.5f;
/// In cells a second.
constexpr float kGlideSpeed = 9;
constexpr float kFadeSeconds = 0.4f;

Vec2 PlaceUnder(int row) {
    return {kMarkX, static_cast<float>(row) * RunningLevel::SlotOffset()};
}

void Approach(Object& mark, int row, bool hidesRows) {
    const float seconds = Time::MotionDelta(Timebase::Real);
    Vec2& position = mark.transform().position;
    position = MoveTowards(position, PlaceUnder(row), kGlideSpeed * RunningLevel::SlotOffset() * seconds);

    float& alpha = mark.Get<CanvasGroup>()->alpha;
    alpha = Clamp01(alpha + (hidesRows ? seconds : -seconds) / kFadeSeconds);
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
    for (;; co_await NextFrame()) {
        const SessionInfo& session = *SessionInfo::current;
        const area& active = session.activeArea();
        Approach(*top, active.up() + 1, active.up() < session.design().area().up());
        Approach(*bottom, active.position.y, active.position.y > 0);
    }
}

}  // namespace lark
