#pragma once

#include "match3/pieces/bombs/bomb.h"
#include "match3/pieces/content/colored.h"

namespace lark {

class StrikeEffect;

/// The colour bomb: strikes every cell of one colour. Mixed with a bomb, it turns those chips into such bombs.
class NodeBomb : public Bomb, public IMixable {
public:
    static void Describe(Description<NodeBomb>& type);

    Sequence Destroying() override;
    int destroyReward() const override { return 5; }

    int GetMixingLogicPriority() const override { return mixingPriority; }
    /// `second` is empty when the bomb goes off alone.
    Sequence Mixing(Handle<IChip> second) override;

    int mixingPriority = 0;
    Handle<StrikeEffect> rocketEffect;  ///< A template.
    /// The colour that its last going off struck.
    ItemColor targetColor = ItemColor::Unknown;

protected:
    virtual std::vector<Handle<Slot>> GetTargets(const IChip* second);

private:
    ItemColor ChooseTargetColor(const IChip* second) const;
};

/// A colour bomb that can be matched, and strikes its own colour.
class ColoredNodeBomb final : public Colored<NodeBomb> {};

/// The same for tap levels. It is a class of its own because a board without moves is never given one.
class NodeGrayBomb final : public Colored<NodeBomb> {
public:
    ItemColor color() const override { return targetColor; }
    void SetColor(ItemColor color) override { targetColor = color; }

    /// Its own colour, which it strikes.
    ItemColor targetColor = ItemColor::Unknown;

protected:
    std::vector<Handle<Slot>> GetTargets(const IChip* second) override;
};

}  // namespace lark
