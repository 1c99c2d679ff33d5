#pragma once

#include "house/rooms/tappable.h"

namespace lark {

class ComingSoon;
class UIManager;

namespace Corvale::GiftGiver {
class ChristmasGiftSystem;
}

/// A place in a room where the season's gift may lie.
class ChristmasGIftObject final : public Tappable {
public:
    static void Describe(Description<ChristmasGIftObject>& type);

    void OnStart() override;
    void OnTap() override;

    bool enableClick = true;
    Handle<ComingSoon> lockedRoomText;
    Handle<UIManager> uIManager;
    Handle<Corvale::GiftGiver::ChristmasGiftSystem> _cgs;
};

}  // namespace lark
