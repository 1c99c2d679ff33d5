#pragma once

#include "match3/pieces/content/big_object.h"
#include "match3/pieces/content/block.h"
#include "match3/pieces/content/slot_modifier.h"

namespace lark {

struct BigObjectHelper {
    /// Two cells by two, up and to the right of the origin.
    static std::vector<int2> DefaultShape() { return {{0, 0}, {1, 0}, {0, 1}, {1, 1}}; }

    /// Makes a big piece the content of every cell of its shape laid from `slot`, and adds each to `slots` once. Does
    /// nothing for a piece of one cell. Throws when the shape lies over a hole or lacks its origin.
    static void Setup(Slot& slot, std::vector<Handle<Slot>>& slots, ISlotContent& obj);

    /// The cells beside these by an edge, each once, and none of these.
    static std::vector<Handle<Slot>> StraightNeighbours(const std::vector<Handle<Slot>>& covered);

    /// Puts a piece in the middle of the cells it covers, which its pictures are drawn about.
    static void Centre(ISlotContent& obj, const std::vector<Handle<Slot>>& slots);
};

/// Makes a block or a modifier cover several cells. Its `slot` is the origin of its shape.
template <std::derived_from<ISlotContent> Piece>
class Big : public Piece, public IBigObject {
public:
    void BigSetup(Slot& origin) final {
        Piece::Setup(origin);
        BigObjectHelper::Setup(origin, slots, *this);
        BigObjectHelper::Centre(*this, slots);
    }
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
