#pragma once

#include <vector>

#include "engine/animation/clip.h"
#include "engine/math/color.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite.h"

namespace lark {
class Camera;
class ClipPlayer;
class ScrollView;
}  // namespace lark

/// Questions and changes that concern a tree of objects, or a place on the screen.
namespace lark::CUtils {

/// The `T` beside each collider that touches the circle; an empty entry where there is none.
template <class T>
std::vector<Handle<T>> GetObjectInRange(Vec2 centre, float radius, uint32_t layerMask = ~0u) {
    std::vector<Handle<T>> found;
    for (const Collider& collider : Alive(Collider::OverlapCircle(centre, radius, layerMask))) {
        found.emplace_back(collider.Get<T>());
    }
    return found;
}

std::vector<Handle<Object>> GetChildren(const Object& parent);
std::vector<Handle<Object>> GetActiveChildren(const Object& parent);
/// The sprite `name` of the sheet (an atlas folder such as "ui"); none when it has no such sprite.
Sprite GetSprite(std::string_view sheet, std::string_view name);
/// The first of the player's clips by that name; none when it has none.
Clip GetAnimationClip(const ClipPlayer& animator, std::string_view name);
/// Whether a target of the interface lies under the pointer: any, or this object or one inside it.
bool IsPointerOverUIObject();
bool IsPointerOverUIObject(const Object& object);

void ChangeSortingLayerRecursively(const Object& root, SortingLayer layer, int orderOffset = 0);
void ChangeRendererColorRecursively(const Object& root, Color color);
void ChangeImageColorRecursively(const Object& root, Color color);

/// Scrolls `content` (the view's own by default) so that its child `index`, clamped to the children, stands in the
/// middle of the view as far as the ends allow. `direction` 1 is for a list whose children run right (or up) from
/// its start, any other for one whose children run down, as a list laid out from the top does.
void ShowChildInScrollView(ScrollView& view, int index, Object* content = nullptr, int direction = 0);
/// `margin` is a fraction of the view, added on every side.
bool IsObjectSeenByCamera(const Camera& camera, const Object& object, float margin = 0);

/// The middle of a segment, moved `offset` to its left.
Vec2 GetMiddlePoint(Vec2 begin, Vec2 end, float offset = 0);
/// 1 when `point` lies left of the line from `a` to `b`, -1 when right, 0 on it.
int GetSign(Vec2 a, Vec2 b, Vec2 point);
/// `angles` are Euler angles in degrees (see `RotateByEuler`).
Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles);
/// Within a squared distance of 1e-7.
bool EqualVector3(Vec3 a, Vec3 b);
inline Vec3 CopyVector3(Vec3 v) {
    return v;
}

}  // namespace lark::CUtils
