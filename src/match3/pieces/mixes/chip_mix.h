#pragma once

#include "core/pair.h"
#include "match3/pieces/chips/chip.h"

namespace lark {

/// What two special chips do together. It takes their place, holds the board still while it works, and ends itself.
class IChipMix : public AnimatedContent {
public:
    static void Describe(Description<IChipMix>& type);

    void Initialize() override {
        AnimatedContent::Initialize();
        animator = Get<ContentAnimator>();
        sound = Get<ContentSound>();
    }

    /// While both chips still stand in their cells. `firstChip` was moved onto `secondChip`.
    virtual void Prepare(IChip& firstChip, IChip& secondChip) = 0;
    void Activate() { StartSequence(Process()); }

    Handle<IEffect> mixEffect;  ///< A template.

protected:
    virtual void OnCreateDestroyingEffect(IEffect& /*effect*/) {}
    virtual Sequence Destroying() = 0;

private:
    Sequence Process();
};

/// A row of a rule's table: two kinds of chip, in either order, and their mix. All three are templates.
struct BombMix {
    static void Describe(Description<BombMix>& type);

    /// The mix of the first row for these chips, or null.
    static const IChipMix* Find(std::span<const BombMix> table, const IChip& a, const IChip& b);
    /// Whether a row of the table is for two plain chips.
    static bool PairsPlainChips(std::span<const BombMix> table);

    /// The names of the two templates, in either order: what a row is known by.
    Pair<std::string> pair() const { return {firstBomb->object().name, secondBomb->object().name}; }
    /// The two templates, in either order.
    Pair<const Object*> refPair() const { return {&firstBomb->object(), &secondBomb->object()}; }

    /// Rows are the same when they pair the same names.
    struct Comparer {
        bool operator()(const BombMix& x, const BombMix& y) const { return (*this)(x, y.pair()); }
        /// A row and the names of two chips.
        bool operator()(const BombMix& row, const Pair<std::string>& names) const { return row.pair() == names; }
        size_t operator()(const BombMix& row) const { return row.pair().GetHashCode(); }
    };

    Handle<IChip> firstBomb;
    Handle<IChip> secondBomb;
    Handle<IChipMix> mix;
};

}  // namespace lark
