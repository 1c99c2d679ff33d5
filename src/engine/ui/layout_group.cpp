/*
 * Arranges children in lines or grids, in a space whose y axis points up while reading goes down.
 * `Arrange` first measures the block that the children form, then `MakeRoom` fits the object if
 * asked and returns the block's top left corner, and `Put` places each child from there. Measuring
 * and placing must skip the same children, which is why both ask `IsArranged`.
 */
#include "engine/ui/layout_group.h"

#include "engine/scene/description.h"

namespace lark {
namespace {

/// Turns lengths into steps in reading order.
constexpr Vec2 kReading{1, -1};

/// The step from the top left of a space to that of a block which leaves `spare` of it free.
Vec2 Aligned(Vec2 spare, Vec2 align) {
    // Spare room of (100, 40) gives (50, -20) for a centred block, and (0, 0) for `align` (0, 1),
    // the top left.
    return spare * Vec2{align.x, align.y - 1};
}

}  // namespace

void LayoutGroup::Describe(Description<LayoutGroup>& type) {
    type.Field("spacing", &LayoutGroup::spacing)
        .Field("padding", &LayoutGroup::padding)
        .Field("align", &LayoutGroup::align)
        .Field("fit", &LayoutGroup::fit);
}

bool LayoutGroup::IsArranged(const Object& child) {
    // A child that `Stretch` has widened spans its parent on one axis only, so it still counts as
    // arranged.
    return child.IsActiveSelf() && child.transform().anchorMax - child.transform().anchorMin != Vec2(1);
}

void LayoutGroup::ListInputs(Inputs& inputs) const {
    for (const Vec2 setting : {transform().LocalRect().Size(), spacing, padding, align}) inputs.Add(setting);
    for (const Object& child : object().children()) {
        if (!IsArranged(child)) continue;
        // Identity is part of the digest, so swapping two children of equal size also leads to a
        // new arrangement.
        inputs.Add(uint64_t{child.entityId().generation} << 32 | child.entityId().index);
        inputs.Add(child.transform().size);
    }
}

Vec2 LayoutGroup::MakeRoom(Vec2 block, int axis) {
    Vec2 extent = transform().LocalRect().Size();
    if (fit) {
        extent[axis] = block[axis] + 2 * padding[axis];
        transform().SetExtent(extent);
    }
    // After a fit nothing is spare along `axis`. An extent of (300, 100) with padding 10 and a
    // block of (200, 80) leaves (80, 0), so a centred block starts at (50, -10).
    return padding * kReading + Aligned(extent - 2.f * padding - block, align);
}

void LayoutGroup::Put(Transform& child, Vec2 corner) {
    child.SetAnchor({0, 1});
    child.position = corner + Aligned(child.size, child.pivot);
}

void LineLayout::Describe(Description<LineLayout>& type) {
    type.Base<LayoutGroup>().Field("stretch", &LineLayout::stretch);
}

void LineLayout::Arrange() {
    Vec2 block{};
    // Cancels the one spacing too many: three children of 40 with spacing 10 make -10 + 3 * 50 =
    // 140. With no children the negative length is raised to 0 below.
    block[axis_] = -spacing[axis_];
    for (const Object& child : object().children()) {
        if (IsArranged(child)) block[axis_] += child.transform().size[axis_] + spacing[axis_];
    }
    Vec2 pen = MakeRoom(glm::max(block, 0.f), axis_);

    for (Object& child : object().children()) {
        if (!IsArranged(child)) continue;
        Transform& placed = child.transform();
        Vec2 breadth = placed.size;
        breadth[axis_] = 0;
        // The block has no breadth, so the pen runs along the alignment line and each child is
        // shifted by its own breadth. Centred in a height of 100, the pen is at -50 and a child of
        // 40 starts at -30.
        Put(placed, pen - Aligned(breadth, align));
        // Must follow `Put`, which sets the anchors to a single point.
        if (stretch) Stretch(placed);
        pen[axis_] += (placed.size[axis_] + spacing[axis_]) * kReading[axis_];
    }
}

void LineLayout::Stretch(Transform& child) const {
    const int across = 1 - axis_;
    child.anchorMin[across] = 0;
    child.anchorMax[across] = 1;
    child.size[across] = -2 * padding[across];
    // Keeps the padding equal on both sides for any pivot: 0 gives `padding`, 0.5 gives 0 and 1
    // gives `-padding`.
    child.position[across] = padding[across] * (1 - 2 * child.pivot[across]);
}

void GridLayout::Describe(Description<GridLayout>& type) {
    type.Base<LayoutGroup>().Field("columns", &GridLayout::columns);
}

void GridLayout::ListInputs(Inputs& inputs) const {
    LayoutGroup::ListInputs(inputs);
    inputs.Add(static_cast<uint64_t>(columns));
}

void GridLayout::Arrange() {
    Vec2 cell{};
    int count = 0;
    for (const Object& child : object().children()) {
        if (!IsArranged(child)) continue;
        cell = glm::max(cell, child.transform().size);
        ++count;
    }
    const Vec2 pitch = cell + spacing;
    // One spacing is added because the last cell needs none after it: 320 wide with padding 10,
    // spacing 10 and cells of 90 gives 310 / 100, so 3 fit.
    const float width = transform().LocalRect().Size().x - 2 * padding.x + spacing.x;
    const int fitting = static_cast<int>(width / std::max(pitch.x, 1.f));
    const int perRow = std::max(std::min(columns > 0 ? columns : fitting, count), 1);
    const int rows = (count + perRow - 1) / perRow;
    const Vec2 origin = MakeRoom(glm::max(pitch * Vec2(perRow, rows) - spacing, 0.f), 1);

    int index = 0;
    for (Object& child : object().children()) {
        if (!IsArranged(child)) continue;
        const int row = index / perRow;
        // Seven children in rows of 3 leave 2 empty cells in the last row, which shifts by 1 cell
        // when centred. Full rows come out at 0 or below and are held at 0.
        const int emptyCells = std::max((row + 1) * perRow - count, 0);
        const Vec2 place = Vec2(index++ % perRow, row) + Vec2(emptyCells, 0) * align;
        Put(child.transform(), origin + (place * pitch + (cell - child.transform().size) / 2.f) * kReading);
    }
}

}  // namespace lark
