#pragma once

#include "match3/session/board/slot.h"

namespace lark {

/// A group of pieces that match.
struct Solution {
    using Condition = bool (*)(const ISlotContent&);

    /// Where the group gathers: at a piece that the player moved, or else at its heart. Only pieces that pass the
    /// condition are considered; when none does, null, but a square still gathers at one of its pieces.
    Slot* GetCenteredSlot(Condition condition = nullptr) const;

    /// The piece that it was found from comes first.
    std::vector<Handle<ISlotContent>> contents;
    /// The cell it was found from.
    int x = 0;
    int y = 0;
    int count = 0;  ///< The pieces in `contents`; none for a bomb mix.
    ItemColor color = ItemColor::Unknown;
    int potential = 0;
    bool horizontal = false;
    bool vertical = false;
    bool square = false;

    Handle<IChip> bomb;  ///< The template of what it leaves behind.
    Handle<Slot> bombSlot;
};

/// A row of the table that says which group leaves which bomb.
struct Combination {
    enum class Type { Horizontal, Vertical, Cross, Square, Lined, Any };

    static void Describe(Description<Combination>& type);

    bool Fits(const Solution& group) const;

    bool square() const { return type == Type::Square; }
    bool horizontal() const { return type == Type::Horizontal || type == Type::Cross; }
    bool vertical() const { return type == Type::Vertical || type == Type::Cross; }

    Handle<IChip> bomb;  ///< A template.
    Type type = Type::Horizontal;
    int minCount = 4;
};

}  // namespace lark
