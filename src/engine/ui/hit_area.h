#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace lark {

/// Stops the pointer and does nothing with it: for veils and panels, and for the parts of a button that stick out.
class HitArea final : public Component, public PointerTarget {
public:
    static void Describe(Description<HitArea>& type);

    Vec2 Reach() const override { return reach; }

    Vec2 reach{0, 0};
};

}  // namespace lark
