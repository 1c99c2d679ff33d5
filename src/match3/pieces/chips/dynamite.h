#pragma once

#include "core/ranges.h"
#include "match3/pieces/chips/scoring_chip.h"
#include "match3/pieces/content/layers.h"

namespace lark {

class Text;

/// Counts the moves down in its `layer`, and at zero takes all that are left. Any hit puts it out.
class Dynamite final : public ScoringChip, public Layers {
public:
    static void Describe(Description<Dynamite>& type);

    void OnSetupByContentInfo(Slot& into, SlotContent& info) override;
    void OnSetup(Slot& into) override;

    int GetLayerCount() const override { return 99; }
    int destroyLayerReward() const override { return 0; }
    void OnChangeLayer(int newLayer) override;

    int Hit(const OptionalHitContext& hit = {}) override;
    /// The bang alone: it destroys nothing.
    void Explosion();

    std::vector<std::string> GetAnimationNames() const override;
    void Serialize(pugi::xml_node& element) const override;
    void Deserialize(const pugi::xml_node& element, SlotContent& info) override;

    Handle<IEffect> explosionEffect;  ///< A template.
    Handle<Text> counter;
    Handle<Object> warningObject;
    /// The count of one that is given none.
    IntRange randomLayerRange{5, 10};

private:
    int RandomCount() const;
};

class DynamiteReaction final : public Reaction {
public:
    int GetPriority() const override { return 200; }
    ReactionType GetReactionType() const override { return ReactionType::Move; }
    Sequence React() override;
};

}  // namespace lark
