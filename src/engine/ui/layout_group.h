#pragma once

#include "engine/ui/layout.h"

namespace lark {

/// Places its object's active children by their `size`, from the top left on, and takes over their anchors and
/// positions. A child that is anchored to fill it is a background and is left alone.
class LayoutGroup : public Layout {
public:
    static void Describe(Description<LayoutGroup>& type);

    Vec2 spacing{0, 0};
    /// Kept free on both sides of each axis.
    Vec2 padding{0, 0};
    /// Where the children go when there is room to spare: (0, 0) is the bottom left, (1, 1) the top right.
    Vec2 align{0.5f, 0.5f};
    /// Makes the object as large as its children need, along the axis on which it grows.
    bool fit = false;

protected:
    static bool IsArranged(const Object& child);

    void ListInputs(Inputs& inputs) const override;
    /// The top left corner of a block of this size, from that of the object. Fits the object along `axis` first.
    Vec2 MakeRoom(Vec2 block, int axis);
    /// `corner` is where the child's top left goes.
    static void Put(Transform& child, Vec2 corner);
};

class LineLayout : public LayoutGroup {
public:
    static void Describe(Description<LineLayout>& type);

    /// Makes each child span the group across the line.
    bool stretch = false;

protected:
    explicit LineLayout(int axis) : axis_(axis) {}

private:
    void Arrange() override;
    void Stretch(Transform& child) const;

    int axis_;
};

class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Rows of cells as large as the largest child. A last row that is not full is aligned like the whole.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Description<GridLayout>& type);

    /// 0 for as many as fit.
    int columns = 0;

private:
    void ListInputs(Inputs& inputs) const override;
    void Arrange() override;
};

}  // namespace lark
