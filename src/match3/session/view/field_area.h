#pragma once

#include "engine/scene/component.h"

namespace lark {

class Transform;

/// The unseen rectangle of the interface in which the board appears. Its figures are taken when it is enabled and
/// again whenever the screen changes shape.
class FieldArea final : public Component {
public:
    /// The one enabled last; otherwise the first in the scene.
    static FieldArea* Main();

    /// Reads the rectangle's place and size, and those of the layout around it, into the figures below.
    void UpdateParameters();

    /// Of the rectangle's pivot from its anchors, in screen units.
    static inline Vec2 position{0, 0};
    static inline Vec2 size{0, 0};
    /// Of the whole layout.
    static inline Vec2 screen_size{0, 0};
    static inline Handle<FieldArea> main;

    /// Its own rectangle in the layout.
    const Transform* rect = nullptr;

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace lark
