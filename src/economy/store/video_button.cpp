/*
 * Checks each frame whether a rewarded video is ready, and shows another object or enables its own
 * button accordingly.
 */
#include "economy/store/video_button.h"

#include "economy/ports.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "house/rooms/header/hud_element.h"
#include "profile/ports.h"

namespace lark {

void VideoButton::Describe(Description<VideoButton>& type) {
    type.Field("shown", &VideoButton::shown).Field("advertising", &VideoButton::advertising);
}

void VideoButton::OnFrame() {
    const bool isReady = advertising ? profile_ports::readyRewardedAds() > 0 : economy_ports::isVideoReady();
    // Returning here means that an object which only controls `shown` needs no Button of its own.
    if (shown) return HudElement::SetShown(shown, isReady);
    Require<Button>().interactable = isReady;
}

}  // namespace lark
