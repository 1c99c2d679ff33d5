#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/pointer_listener.h"

namespace lark {

/// Moves `content` about inside the rectangle of its parent, which usually has a `Mask`. It runs on real time.
/// Content that is smaller than the view rests where its pivot says.
class ScrollView final : public Component, public DragListener, public WheelListener {
public:
    enum class Motion { Jump, Glide };

    static void Describe(Description<ScrollView>& type);

    /// (0, 0) shows the content's bottom left and (1, 1) its top right.
    void SetNormalizedPosition(Vec2 fraction, Motion motion = Motion::Jump);
    /// Brings something inside the content as near to the middle of the view as the ends allow.
    void CentreOn(const Object& item, Motion motion = Motion::Jump);
    void StopMovement();

    void OnTouch() override { StopMovement(); }
    bool IsRushing() const override;
    bool WantsDrag(Vec2 direction) const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { grip_.reset(); }
    void OnWheel(float notches) override;
    void OnLateFrame() override;
    void OnDisable() override;

    Handle<Object> content;
    bool horizontal = false;
    bool vertical = true;

private:
    /// The positions of the content at which it leaves no gap.
    Rect Limits() const;
    Vec2 ToView(Vec2 screenPoint) const;
    /// `position` with the axes that do not scroll left as they are.
    Vec2 Constrained(Vec2 position) const;
    void GoTo(Vec2 position, Motion motion);
    void Coast(float seconds);

    std::optional<Vec2> grip_;  ///< From the finger to the content, while it is dragged.
    std::optional<Vec2> goal_;
    Vec2 velocity_{};
    Vec2 lastPosition_{};
};

}  // namespace lark
