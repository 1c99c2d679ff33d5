#pragma once

#include "engine/animation/clip.h"
#include "house/rooms/tappable.h"

namespace lark {

/// The veil, padlock and name over a locked room. It takes every tap on the room, and answers with the notice.
class RoomCover final : public Tappable {
public:
    static void Describe(Description<RoomCover>& type);

    void SetLocked(bool locked);
    /// For a room that has just been unlocked: brings the cover back, takes the camera there and lifts it in view.
    void PlayOpening();

    void OnTap() override;

    Clip rattle;
    Clip open;

private:
    Sequence Opening();

    Running opening_;
};

}  // namespace lark
