#pragma once

#include "tool/campaign/drawing.h"

namespace lark::tool {

/// A drawn board, and the way chips travel over it.
class Shape : public Drawing {
public:
    static constexpr std::string_view kArrows = "^<>v";
    static constexpr std::string_view kWalls = "|_L";

    /// With `chipsRise`, every cell sends its chip upward.
    Shape(const Drawing& drawing, bool chipsRise);

    /// The rows that are in play at once.
    int rowsInView() const;
    bool IsDeep() const { return rowsInView() < height(); }

    /// Whether no chip ever arrives from another cell.
    bool IsSource(int2 cell) const;
    /// Whether a chip has nowhere to go from it.
    bool IsEnd(int2 cell) const;
    /// Whether it lies in a straight line of three.
    bool CanBeMatched(int2 cell) const;

    /// Counted from 1, and 0 where there is none.
    int TeleportFrom(int2 cell) const;
    int TeleportTo(int2 cell) const;

private:
    int2 Flow(int2 cell) const;
    /// Chips fall across holes.
    bool HasCellBeyond(int2 cell, int2 step) const;
};

}  // namespace lark::tool
