#pragma once

#include "match3/pieces/content/big_piece.h"
#include "match3/pieces/content/block.h"

namespace lark {

class Slot;
class Text;

/// A block that wears a number: on one cell, or over several (`IBigBlock`).
template <std::derived_from<IBlock> Piece>
class Counting : public Piece {
public:
    static void Describe(Description<Counting>& type);

    Handle<Text> counter;
    /// The plain chips of the chain that holds it, while `pressed`.
    int stack = 0;
    /// Its cell is part of the chain being drawn.
    bool pressed = false;

protected:
    static int CountSimpleChips(const std::vector<Handle<Slot>>& chain);
    /// Counts the chain into `stack`, when it is pressed in a level of chains.
    bool CountStack();

    /// A number below 1 hides the counter.
    void ShowCount(int count);
    /// Frees its cell and opens.
    Sequence Break();
    /// Hides its number, lets things fall through its cell again and plays "Destroying" to the end.
    Sequence Open();
};

extern template class Counting<IBlock>;
extern template class Counting<IBigBlock>;

using CountingBlock = Counting<IBlock>;

}  // namespace lark
