#pragma once

#include "house/rooms/tappable.h"

namespace lark {

/// The veil, padlock and name over a locked room. It takes every tap on the room, and answers with the notice.
class RoomCover final : public Tappable {
public:
    static void Describe(Description<RoomCover>& type);

    void SetLocked(bool locked);

    void OnTap() override;
};

}  // namespace lark
