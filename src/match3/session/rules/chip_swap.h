#pragma once

#include "match3/session/board/slot.h"

namespace lark {

/// Holds the chips of two cells for as long as it lives, and moves them by hand. One of the cells may be empty.
class ChipSwap {
public:
    ChipSwap(Slot& from, Slot& to, float seconds);
    ChipSwap(const ChipSwap&) = delete;
    ChipSwap& operator=(const ChipSwap&) = delete;
    ~ChipSwap();

    /// The chips pass each other. Their cells stay the same until `Commit`.
    Sequence Cross();
    Sequence Return();
    /// The first chip slides onto the second.
    Sequence Merge();
    void Commit();

    /// False once a cascade or a blast has taken one of the chips meanwhile.
    bool IsIntact() const;

    Slot& from() const { return *from_.slot; }
    Slot& to() const { return *to_.slot; }

private:
    struct End {
        bool IsIntact() const;
        void Place(Vec2 offset) const;

        Handle<Slot> slot;
        Handle<IChip> chip;
        bool hadChip;
    };

    /// `bulge` is 1 or -1: to which side the first chip gives way.
    void Pose(float progress, float bulge) const;

    End from_;
    End to_;
    float seconds_;
};

}  // namespace lark
