/*
 * Moves `content` within its parent, which serves as the view. In `OnLateFrame` one of three
 * things drives it: a drag, whose `grip_` ties content to finger; a glide towards `goal_`; or
 * coasting on `velocity_`. `GoTo` and the start of a drag clear the glide and the speed first, so
 * that these don't compete. Positions go through `Limits` for the range and through `Constrained`
 * for the axes that may scroll.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/description.h"
#include "engine/ui/layout.h"

namespace lark {
namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 2.6f;
constexpr float kFrictionPastEnd = 28;
constexpr float kSpringBack = 12;
constexpr float kGlide = 12;
constexpr float kVelocityMemory = 30;

constexpr float kLongestStretch = 260;
constexpr float kWheelStep = 180;
constexpr float kSlowestSpeed = 12;
constexpr float kRushingSpeed = 400;
constexpr float kCloseEnough = 0.25f;

Vec2 Approach(Vec2 from, Vec2 to, float rate, float seconds) {
    // The decay depends on time and not on the number of frames: rate 12 leaves exp(-1.2), about
    // 30% of the way, after 0.1 seconds. Close by, it returns `to` itself, which lets callers
    // compare for equality.
    return Distance(from, to) < kCloseEnough ? to : Lerp(to, from, std::exp(-rate * seconds));
}

}  // namespace

void ScrollView::Describe(Description<ScrollView>& type) {
    type.Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical);
}

Rect ScrollView::Limits() const {
    const Transform& moved = content->transform();
    const Rect view = content->parent()->transform().LocalRect();
    const Placement placement = moved.PlaceIn({{}, view});
    const Rect bounds = placement.toWorld.Bounds(placement.rect);
    const Vec2 slack = glm::max(view.Size() - bounds.Size(), 0.f);
    // The position at which the lower left edges of content and view meet. With a view of 100 and
    // content of 300, positions reach from there down to 200 less. Content of 60 leaves a slack of
    // 40 and a single position, chosen by its pivot.
    const Vec2 highest = moved.position + view.min - bounds.min + slack * moved.pivot;
    return {highest - glm::max(bounds.Size() - view.Size(), 0.f), highest};
}

Vec2 ScrollView::ToView(Vec2 screenPoint) const {
    return content->parent()->transform().ToWorld().Inverse().Point(screenPoint);
}

Vec2 ScrollView::Constrained(Vec2 position) const {
    const Vec2 present = content->transform().position;
    return {horizontal ? position.x : present.x, vertical ? position.y : present.y};
}

void ScrollView::SetNormalizedPosition(Vec2 fraction, Motion motion) {
    // `Limits` measures the content, whose size may still wait for a layout.
    Layout::SettleAll();
    // Inverted because content moves against the view: fraction 1 gives the lowest position, which
    // shows the top and right end.
    GoTo(Limits().At(1.f - fraction), motion);
}

void ScrollView::CentreOn(const Object& item, Motion motion) {
    Layout::SettleAll();
    // Not by way of the screen: a popup that is opening may have no size there yet.
    Vec2 centre = item.transform().LocalRect().Centre();
    // Each step takes the point from one object's space to its parent's, ending in that of the
    // view.
    for (const Object* step = &item; step->parent() && step != content->parent(); step = step->parent()) {
        centre = step->transform().PlaceIn({{}, step->parent()->transform().LocalRect()}).toWorld.Point(centre);
    }
    GoTo(content->transform().position + content->parent()->transform().LocalRect().Centre() - centre, motion);
}

void ScrollView::GoTo(Vec2 position, Motion motion) {
    StopMovement();
    position = Constrained(Limits().Nearest(position));
    if (motion == Motion::Glide) {
        goal_ = position;
    } else {
        content->transform().position = position;
    }
}

void ScrollView::StopMovement() {
    velocity_ = {};
    goal_.reset();
}

bool ScrollView::IsRushing() const {
    return Length(velocity_) > kRushingSpeed;
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    return content && (std::abs(direction.x) > std::abs(direction.y) ? horizontal : vertical);
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    StopMovement();
    lastPosition_ = content->transform().position;
    // Gripped where the pointer was a frame ago: `OnDrag` follows in the same frame and applies
    // this frame's movement, without a jump by the distance that it took to become a drag.
    grip_ = lastPosition_ - ToView(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // The grip is gone if the view was disabled during the drag.
    if (!grip_) return;
    const Vec2 wanted = *grip_ + ToView(event.position);
    const Vec2 allowed = Limits().Nearest(wanted);
    const Vec2 excess = wanted - allowed;
    // Past the end the content lags behind the finger: an excess of 26 moves it about 12, one of
    // 260 about 87, and it never gets as far as `kLongestStretch`.
    content->transform().position = Constrained(allowed + excess / (2.f + glm::abs(excess) / kLongestStretch));
}

void ScrollView::OnWheel(float notches) {
    if (!content || grip_) return;
    const Vec2 step = vertical ? Vec2{0, -kWheelStep} : Vec2{kWheelStep, 0};
    // Adds to a glide under way, so that quick notches add up.
    GoTo(goal_.value_or(content->transform().position) + step * notches, Motion::Glide);
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::MotionDelta(Timebase::Real);
    if (!content || seconds <= 0) return;
    Vec2& position = content->transform().position;
    if (grip_) {
        // Also measured while the finger rests, so the speed dies away and a late release does not
        // fling the content.
        const Vec2 measured = (position - std::exchange(lastPosition_, position)) / seconds;
        velocity_ = Approach(velocity_, measured, kVelocityMemory, seconds);
    } else if (goal_) {
        position = Approach(position, *goal_, kGlide, seconds);
        if (position == *goal_) goal_.reset();
    } else {
        Coast(seconds);
    }
}

void ScrollView::Coast(float seconds) {
    Vec2& position = content->transform().position;
    position += velocity_ * seconds;
    // An axis that may not scroll keeps its present position, so it is not pulled back either.
    const Vec2 allowed = Constrained(Limits().Nearest(position));
    velocity_ *= std::exp(-(allowed == position ? kFriction : kFrictionPastEnd) * seconds);
    // Decay alone would never reach zero.
    if (Length(velocity_) < kSlowestSpeed) velocity_ = {};
    position = Approach(position, allowed, kSpringBack, seconds);
}

void ScrollView::OnDisable() {
    grip_.reset();
    StopMovement();
}

}  // namespace lark
