/*
 * Draws a veil as a mesh of rings around a rounded hole, in screen units. Each late frame moves
 * the shown hole part of the way to the target's present bounds, and drawing builds the mesh
 * around it. Pointer tests use the goal instead, so presses pass at the target even while the hole
 * is still gliding there.
 */
#include "engine/ui/cut_out_mask.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"

namespace lark {
namespace {

constexpr int kStepsPerCorner = 8;
constexpr float kGlideRate = 14;  ///< Per second.
/// From a hole anywhere on the screen, this is beyond every edge.
constexpr float kVeilReach = 3200;

// An image gives the part it really shows if the aspect is to be kept or the rectangle is empty. A
// sprite renderer's bounds serve only for an empty rectangle.
Rect LocalBoundsOf(const Object& object, bool preserveAspect) {
    const Rect rect = object.transform().LocalRect();
    const auto* image = object.Get<Image>();
    if (image && (preserveAspect || rect.IsEmpty())) return image->ShownRect();
    const auto* renderer = object.Get<SpriteRenderer>();
    return renderer && rect.IsEmpty() ? renderer->LocalBounds() : rect;
}

}  // namespace

void CutOutMask::Describe(Description<CutOutMask>& type) {
    type.Base<Drawable>()
        .Field("target", &CutOutMask::target)
        .Field("preserveAspect", &CutOutMask::preserveAspect)
        .Field("padding", &CutOutMask::padding)
        .Field("cornerRadius", &CutOutMask::cornerRadius)
        .Field("softness", &CutOutMask::softness);
}

// The padding is added after the change to screen space, so the target's scale does not affect it.
// Empty if there has been no target since the mask was enabled.
std::optional<Rect> CutOutMask::Hole() const {
    if (!target) return hole_;
    return ToScreen(*target).Bounds(LocalBoundsOf(*target, preserveAspect)).Grown(padding);
}

bool CutOutMask::HoleContains(Vec2 screenPoint) const {
    const auto hole = Hole();
    return hole && hole->Contains(screenPoint);
}

void CutOutMask::OnLateFrame() {
    const auto goal = Hole();
    if (!goal) return;
    // The first hole after enabling starts at its goal instead of gliding in.
    const Rect from = hole_.value_or(*goal);
    // Exponential easing covers the same way at any frame rate: about 21% in 1/60 s, and 37% in
    // 1/30 s or in two steps of 1/60 s.
    const float step = 1 - std::exp(-kGlideRate * Time::MotionDelta(Timebase::Real));
    hole_ = Rect{Lerp(from.min, goal->min, step), Lerp(from.max, goal->max, step)};
}

void CutOutMask::Draw(DrawList& list, const DrawState& state) {
    // The veil is built in screen units, so the object's own way to the screen is undone before
    // its placement is applied.
    const Affine screenToWorld = state.placement.toWorld * ToScreen(object()).Inverse();
    Shapes shapes(list, screenToWorld, {color * state.tint});
    // Before the first late frame there is no shown hole yet, so the goal is used.
    const auto hole = hole_ ? hole_ : Hole();
    if (!hole) return shapes.Stretched({}, Screen::Bounds());
    BuildVeil(*hole);
    shapes.Triangles(veil_, {});
}

void CutOutMask::BuildVeil(const Rect& hole) {
    // At most half of each side: a hole 80 high with a corner radius of 56 gets 40, and its ends
    // are round.
    const float radius = std::min({cornerRadius, hole.Size().x / 2, hole.Size().y / 2});
    const Rect centres = hole.Grown(Vec2(-radius));
    // The rim is walked counter-clockwise from the top right corner; a spoke runs outwards from each of its points.
    const auto onSpoke = [&](int spoke, float distance, Color tint) {
        static constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {0, 1}, {0, 0}, {1, 0}}};
        // Each corner has nine spokes for its eight steps. Spokes 8 and 9 both point at 90 degrees
        // but from different corners, and the quad between them is the straight side. Spoke 36
        // wraps round to spoke 0 and closes the ring.
        const int corner = spoke / (kStepsPerCorner + 1) % 4;
        const int step = corner * kStepsPerCorner + spoke % (kStepsPerCorner + 1);
        const Vec2 outward = Direction(90.f * static_cast<float>(step) / kStepsPerCorner);
        return MeshVertex{.position = centres.At(kCorners[corner]) + outward * (radius + distance), .color = tint};
    };
    const auto addRing = [&](float inner, float outer, Color innerTint) {
        for (int spoke = 0; spoke < 4 * (kStepsPerCorner + 1); ++spoke) {
            veil_.AddQuad(onSpoke(spoke, inner, innerTint), onSpoke(spoke, outer, {}), onSpoke(spoke + 1, outer, {}),
                          onSpoke(spoke + 1, inner, innerTint));
        }
    };
    // The mesh is kept between frames and quads are added to it, so it must be emptied first.
    veil_.Clear();
    // The soft ring starts clear at the rim, and the second takes over where it ends. The hole
    // itself gets no triangles.
    addRing(0, softness, Color::Clear());
    addRing(softness, kVeilReach, Color::White());
}

}  // namespace lark
