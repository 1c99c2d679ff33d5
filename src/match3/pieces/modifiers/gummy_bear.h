#pragma once

#include "core/sorting_layer_and_order.h"
#include "engine/render/sorting_layer.h"
#include "match3/pieces/content/big_piece.h"

namespace lark {

class SpriteRenderer;

/// Lies buried. Once no dirt is left over it, any hit on one of its cells collects it.
class GummyBear final : public IBigModifier, public IDestroyable, public IGoalExclusive {
public:
    using ISlotContent::destroying;
    static void Describe(Description<GummyBear>& type);

    std::vector<int2> Shape() const override;
    int destroyReward() const override { return 10; }
    bool IsCompatibleWithGoal(const ILevelGoal& goal) const override;

    void Initialize() override;
    int Hit(const OptionalHitContext& hit) override;
    Sequence Destroying() override;

    int2 size{2, 3};  ///< In cells.
    /// Where its "Icon" is drawn once it is free.
    SortingLayerAndOrder cleanSorting{SortingLayer::Default()};
    /// The picture of its descendant "Icon", which flies to the goal.
    Handle<SpriteRenderer> icon;

private:
    bool IsBuried() const;
};

}  // namespace lark
