#include "app/animators/small_animators.h"

#include "engine/scene/description.h"

namespace lark {

void AutoDisabler::Describe(Description<AutoDisabler>& type) {
    type.Field("timeToDisable", &AutoDisabler::timeToDisable);
}

void AutoDisabler::OnEnable() {
    StartSequence(After(timeToDisable, [this] { object().SetActive(false); }, Timebase::Real));
}

void ScaleAnimation::OnFrame() {
    transform().SetScale(1 + PingPong(static_cast<float>(Time::Now()) * 0.35f, 0.4f));
}

void MatchRectTransform::Describe(Description<MatchRectTransform>& type) {
    type.Field("itemToFollow", &MatchRectTransform::itemToFollow);
}

void MatchRectTransform::OnLateFrame() {
    if (!itemToFollow) return;
    const Transform& followed = itemToFollow->transform();
    Transform& own = transform();
    own.anchorMin = followed.anchorMin;
    own.anchorMax = followed.anchorMax;
    own.position = followed.position;
    own.size = followed.size;
}

}  // namespace lark
