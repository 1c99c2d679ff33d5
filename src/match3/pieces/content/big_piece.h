#pragma once

#include "match3/pieces/content/big_object.h"
#include "match3/pieces/content/block.h"
#include "match3/pieces/content/slot_modifier.h"

namespace lark {

struct BigObjectHelper {
    /// Two cells by two, up and to the right of the origin.
    static std::vector<int2> DefaultShape() { return {{0, 0}, {1, 0}, {0, 1}, {1, 1}}; }

    /// Makes a piece the content of every cell of a shape, puts it in their middle and answers them. Throws when the
    /// shape lies over a hole or lacks its origin.
    static std::vector<Handle<Slot>> Setup(Slot& origin, const std::vector<int2>& shape, ISlotContent& obj);

    /// The cells beside these by an edge, each once, and none of these.
    static std::vector<Handle<Slot>> StraightNeighbours(const std::vector<Handle<Slot>>& covered);
};

/// Makes a block or a modifier cover several cells. Its `slot` is the origin of its shape.
template <std::derived_from<ISlotContent> Piece>
class Big : public Piece, public IBigObject {
public:
    void BigSetup(Slot& origin) final { slots = BigObjectHelper::Setup(origin, Shape(), *this); }
    const std::vector<Handle<Slot>>& GetSlots() const final { return slots; }
    std::vector<int2> Shape() const override { return BigObjectHelper::DefaultShape(); }
    Color GetEditorColor() const final { return editorColor; }

    Color editorColor = Color::White();
    /// The cells it covers, its origin first.
    std::vector<Handle<Slot>> slots;
};

using IBigBlock = Big<IBlock>;
using IBigModifier = Big<ISlotModifier>;

}  // namespace lark
