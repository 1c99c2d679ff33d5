/*
 * Finds and changes things in a tree of objects, scrolls lists, and answers small geometric
 * questions. The functions keep no state of their own: each works on the objects or points it is
 * given, or asks the pointer and layout services. The recursive changes visit one kind of
 * component through the whole tree and write straight into it.
 */
#include "app/utils/objects.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "core/utils.h"
#include "engine/animation/clip_player.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"

namespace lark::CUtils {

std::vector<Handle<Object>> GetChildren(const Object& parent) {
    return parent.children().Handles();
}

std::vector<Handle<Object>> GetActiveChildren(const Object& parent) {
    auto children = GetChildren(parent);
    std::erase_if(children, [](Handle<Object> child) { return !child->IsActiveSelf(); });
    return children;
}

Sprite GetSprite(std::string_view sheet, std::string_view name) {
    return Sprite::Find(fmt::format("{}/{}", sheet, name));
}

Clip GetAnimationClip(const ClipPlayer& animator, std::string_view name) {
    return animator.Find(name);
}

bool IsPointerOverUIObject() {
    return !Pointer::Raycast(Input::PointerPosition()).empty();
}

bool IsPointerOverUIObject(const Object& object) {
    return Pointer::IsOver(object);
}

// The layer is replaced but the offset is added, so calls add up: two with an offset of 5 raise
// each order by 10.
void ChangeSortingLayerRecursively(const Object& root, SortingLayer layer, int orderOffset) {
    root.ForEachInChildren<SpriteRenderer>([&](SpriteRenderer& renderer) {
        renderer.sortingLayer = layer;
        renderer.order += orderOffset;
    });
}

void ChangeRendererColorRecursively(const Object& root, Color color) {
    root.ForEachInChildren<SpriteRenderer>([&](SpriteRenderer& renderer) { renderer.color = color; });
}

void ChangeImageColorRecursively(const Object& root, Color color) {
    root.ForEachInChildren<Image>([&](Image& image) { image.color = color; });
}

void ShowChildInScrollView(ScrollView& view, int index, Object* content, int direction) {
    Object* list = content ? content : view.content.get();
    if (!list || list->children().empty()) return;
    // Sizes and positions are read below, so pending layout has to be settled first.
    Layout::SettleAll();
    const auto children = list->children();
    const Object& child = children[std::clamp(index, 0, children.size() - 1)];

    const int axis = view.vertical ? 1 : 0;
    const float s = view.transform().LocalRect().Size()[axis];
    const float c = list->transform().LocalRect().Size()[axis];
    const float p = child.transform().position[axis];
    view.StopMovement();
    // With a view of 400, a list of 1000 and a child at -500, the second form gives -200 + 500 =
    // 300, within 0 to 600. For direction 1 and a child at 500, the first gives -300, within -600
    // to 0. A list shorter than the view ends at 0 either way.
    list->transform().position[axis] =
        direction == 1 ? std::min(std::max(-(c - s), -(p - s / 2)), 0.f) : std::max(std::min(-s / 2 - p, c - s), 0.f);
}

bool IsObjectSeenByCamera(const Camera& camera, const Object& object, float margin) {
    // Behind the camera is out of sight; how far ahead it lies does not matter.
    if (object.transform().WorldZ() < camera.transform().WorldZ()) return false;
    const Rect view = camera.View();
    // Tests the object's position alone, not the extent of what it draws.
    return view.Grown(view.Size() * margin).Contains(object.transform().WorldPosition());
}

Vec2 GetMiddlePoint(Vec2 begin, Vec2 end, float offset) {
    const Vec2 along = Normalized(end - begin);
    // From (0, 0) to (4, 0) with offset 1 this is (2, 1).
    return (begin + end) / 2.f + Vec2(-along.y, along.x) * offset;
}

int GetSign(Vec2 a, Vec2 b, Vec2 point) {
    const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
    return (cross > 0) - (cross < 0);
}

bool EqualVector3(Vec3 a, Vec3 b) {
    const Vec3 apart = a - b;
    // Squared, so the points may lie about 0.0003 apart.
    return glm::dot(apart, apart) <= 1e-7f;
}

Vec3 RotatePointAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles) {
    return pivot + RotateByEuler(point - pivot, angles);
}

}  // namespace lark::CUtils
