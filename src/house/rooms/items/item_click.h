#pragma once

#include "house/rooms/tappable.h"

namespace lark {

class ComingSoon;
class ItemHandler;
class UIManager;

/// Opens the design popup, free of charge, for a piece of furniture that has a design.
class ItemClick final : public Tappable {
public:
    static void Describe(Description<ItemClick>& type);

    static bool IsPointerOverUIObject();

    void OnStart() override;
    void OnTap() override;

    /// Set by the cameras once a press has become a drag, until its release.
    static inline bool isPanning = false;

    /// Off while its room is locked.
    bool enableClick = true;
    /// The scene's, unless the scene names them, and the object's own.
    Handle<ComingSoon> lockedRoomText;
    Handle<UIManager> uIManager;
    Handle<ItemHandler> thisItem;
};

}  // namespace lark
