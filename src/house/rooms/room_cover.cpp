#include "house/rooms/room_cover.h"

#include "app/sound/audio_assistant.h"
#include "core/locator.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/description.h"
#include "house/rooms/camera/camera_movement.h"
#include "house/rooms/floating_notice.h"
#include "house/rooms/header/ui_manager.h"

namespace lark {
namespace {

/// Time to admire the last piece of the finished room.
constexpr float kPauseSeconds = 1.1f;
constexpr float kGlideSeconds = 1.5f;
/// A glide does nearly all of its way in its first third.
constexpr float kArrivalSeconds = 0.6f;

}  // namespace

void RoomCover::Describe(Description<RoomCover>& type) {
    type.Field("rattle", &RoomCover::rattle).Field("open", &RoomCover::open);
}

void RoomCover::SetLocked(bool locked) {
    opening_.Stop();
    object().SetActive(locked);
    if (locked) Require<ClipPlayer>().Sample(open, 0);
}

void RoomCover::PlayOpening() {
    SetLocked(true);
    opening_ = StartSequence(Opening());
}

void RoomCover::OnTap() {
    ComingSoon* notice = Locator::Get<ComingSoon>();
    if (opening_.IsRunning() || !notice || !notice->CastRay()) return;
    AudioAssistant::Shot("Denied");
    Require<ClipPlayer>().Play(rattle);
}

Sequence RoomCover::Opening() {
    co_await Seconds(kPauseSeconds);
    // The finished room is talked about first.
    co_await While([] { return UIManager::dialogueOpen; });
    if (auto* camera = Locator::Get<CameraMovement>()) {
        camera->MoveCameraToObject(transform().WorldPosition(), kGlideSeconds);
        co_await Seconds(kArrivalSeconds);
    }

    AudioAssistant::Shot("RoomUnlocked");
    ClipPlayer& player = Require<ClipPlayer>();
    player.Play(open);
    co_await While([&] { return player.IsPlaying(); });
    object().SetActive(false);
}

}  // namespace lark
