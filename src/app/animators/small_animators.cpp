/*
 * Small independent behaviours for scene objects: a timed switch-off, an endless pulse, a copied
 * rectangle and a query for running clips. They share no state, and each acts on its own object.
 */
#include "app/animators/small_animators.h"

#include "app/pages/c_panel.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/description.h"

namespace lark {

void AutoDisabler::Describe(Description<AutoDisabler>& type) {
    type.Field("timeToDisable", &AutoDisabler::timeToDisable);
}

void AutoDisabler::OnEnable() {
    StartSequence(After(timeToDisable, [this] { object().SetActive(false); }, Timebase::Real));
}

void ScaleAnimation::OnFrame() {
    // The added part runs from 0 to 0.4 and back, so the scale goes between 1 and 1.4, taking 0.4
    // / 0.35, about 1.14 seconds, each way. The object's own scale is replaced.
    transform().SetScale(1 + PingPong(static_cast<float>(Time::Now()) * 0.35f, 0.4f));
}

void MatchRectTransform::Describe(Description<MatchRectTransform>& type) {
    type.Field("itemToFollow", &MatchRectTransform::itemToFollow);
}

void MatchRectTransform::OnLateFrame() {
    if (!itemToFollow) return;
    const Transform& followed = itemToFollow->transform();
    Transform& own = transform();
    // Position and size go together with the anchors. Rotation and scale are not copied and may
    // differ.
    own.anchorMin = followed.anchorMin;
    own.anchorMax = followed.anchorMax;
    own.position = followed.position;
    own.size = followed.size;
}

void UIAnimationIssue::Describe(Description<UIAnimationIssue>& type) {
    type.Field("vertices", &UIAnimationIssue::vertices)
        .Field("layout", &UIAnimationIssue::layout)
        .Field("material", &UIAnimationIssue::material);
}

bool UIAnimationIssue::IsFollowingClip() const {
    const auto* player = object().GetInParents<ClipPlayer>();
    const auto* panel = object().GetInParents<CPanel>();
    // Either source is enough, and a missing player or panel counts as not playing.
    return (player && player->IsPlaying()) || (panel && panel->isPlaying());
}

}  // namespace lark
