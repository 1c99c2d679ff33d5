/*
 * Finds which interface objects lie under a screen point. `Walk` does all its work in its
 * constructor: it marks the objects that lead to an enabled canvas, then goes down the tree from
 * the roots, handing placement, canvas and masking on to children. Each hit is reported with a
 * `Depth`; `TopmostAt` keeps the greatest, and `Raycast` sorts them all.
 */
#include <compare>

#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer.h"
#include "engine/ui/pointer_listener.h"

namespace lark {
namespace {

/// The greater one is drawn later.
struct Depth {
    // The order of these members is the order of comparison: layer first, then `order`, then the
    // place in the tree.
    SortingLayer layer;
    int order = 0;
    int placeInTree = 0;

    auto operator<=>(const Depth&) const = default;
};

bool Covers(const Placement& placement, Vec2 reach, Vec2 point) {
    // A rectangle scaled to nothing has no inverse and covers no point. `reach` is in the object's
    // own units, as the point is brought into its space before the test.
    return placement.toWorld.IsInvertible() &&
           placement.rect.Grown(reach).Contains(placement.toWorld.Inverse().Point(point));
}

/// Visits, in the order of the tree, the interface objects whose targets the point is on. Only a canvas on the
/// screen holds such objects, so the walk leaves every branch without one, such as the board's hundreds of pieces.
template <class Visit>
class Walk {
public:
    Walk(Vec2 point, Visit visit) : point_(point), visit_(visit) {
        if (!Screen::Bounds().Contains(point)) return;
        FindWaysToCanvases();
        for (Object& root : Scenes::Roots()) {
            if (LeadsToCanvas(root)) Enter(root, {});
        }
    }

private:
    struct Inherited {
        Placement placement;
        const Canvas* canvas = nullptr;
        bool masked = false;
    };

    // `state` is passed by value, so what an object changes in it reaches its descendants but not
    // its siblings.
    void Enter(Object& object, Inherited state) {
        if (!object.IsActive()) return;
        state.placement = object.transform().PlaceIn(state.placement);
        if (const auto* canvas = object.Get<Canvas>()) {
            // Leaves out the whole branch, including any canvas nested in it.
            if (!canvas->IsEnabled() || canvas->inWorld) return;
            state.canvas = canvas;
            // A nested canvas starts unmasked: masks above it do not apply inside.
            state.masked = false;
        }
        if (state.canvas) {
            const auto* group = object.Get<CanvasGroup>();
            if (group && group->IsEnabled() && !group->blocksRaycasts) return;
            const auto* mask = object.Get<Mask>();
            // The walk goes on below a mask that misses the point, because a nested canvas may
            // lift the masking. The mask also applies to targets on its own object.
            if (mask && mask->IsEnabled() && !Covers(state.placement, {}, point_)) state.masked = true;
            if (!state.masked && IsHit(object, state.placement)) {
                // Parents are visited before children and earlier siblings before later ones, so a
                // higher count means drawn later. Counting hits alone keeps that order.
                visit_(object, Depth{state.canvas->sortingLayer, state.canvas->order, ++count_});
            }
        }
        for (Object& child : object.children()) {
            if (state.canvas || LeadsToCanvas(child)) Enter(child, state);
        }
    }

    void FindWaysToCanvases() {
        for (const Canvas& canvas : Alive(Canvas::Enabled())) {
            // Canvases with common ancestors add these more than once, which does not disturb the
            // binary search. That search does need the sorting below.
            for (const Object* object = &canvas.object(); object; object = object->parent()) ways_.push_back(object);
        }
        std::ranges::sort(ways_);
    }

    bool LeadsToCanvas(const Object& object) const { return std::ranges::binary_search(ways_, &object); }

    bool IsHit(const Object& object, const Placement& placement) const {
        for (const Component& component : object.components()) {
            const auto* target = component.IsEnabled() ? component.As<PointerTarget>() : nullptr;
            if (target && Covers(placement, target->Reach(), point_) && target->Catches(point_)) return true;
        }
        return false;
    }

    Vec2 point_;
    Visit visit_;
    int count_ = 0;
    std::vector<const Object*> ways_;  ///< Every enabled canvas and the objects above it.
};

}  // namespace

Object* Pointer::TopmostAt(Vec2 point) {
    Object* topmost = nullptr;
    Depth best;
    Walk(point, [&](Object& object, Depth depth) {
        // The first hit is taken whatever its depth, since `best` holds no real one until then.
        if (topmost && depth < best) return;
        topmost = &object;
        best = depth;
    });
    return topmost;
}

std::vector<Handle<Object>> Pointer::Raycast(Vec2 point) {
    std::vector<std::pair<Depth, Object*>> hits;
    Walk(point, [&](Object& object, Depth depth) { hits.emplace_back(depth, &object); });
    // Compares depths alone; the object pointers have no say in the order.
    std::ranges::sort(hits, std::greater{}, [](const auto& hit) { return hit.first; });

    std::vector<Handle<Object>> objects;
    for (const auto& hit : hits) objects.emplace_back(hit.second);
    return objects;
}

}  // namespace lark
