#pragma once

#include "engine/scene/component.h"

namespace lark {

/// A word to the player over the friends panel, such as "come back tomorrow". It leaves when its clip has played.
class FriendNotice final : public Component {
public:
    static void Describe(Description<FriendNotice>&) {}

    /// From `notice`, over the friends panel; nothing when either is missing.
    static void Show(const Handle<FriendNotice>& notice);

    void OnFrame() override;
};

}  // namespace lark
