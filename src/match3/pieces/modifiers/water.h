#pragma once

#include "match3/pieces/content/slot_modifier.h"
#include "match3/pieces/visuals/shared_surface.h"
#include "match3/session/flow/reaction.h"

namespace lark {

class IEffect;

/// Stays for the whole level, and swallows the chip that stands in it after every move.
class Water final : public ISlotModifier, public INeedToBeSetup {
public:
    static void Describe(Description<Water>& type);

    static inline SharedSurface renderer;

    /// Whether a level's cell holds water, for the level's tools.
    static bool IsTagVisible(const SlotSettings& settings);

    /// The surface covers the water of the level's own cells, laid once for the board.
    void OnSetupByContentInfo(Slot&, SlotContent&) override;
    void OnSetup(Slot&) override {}

    /// Answers the wave that it makes, if it has one.
    IEffect* Splash();

    std::vector<std::string> GetAnimationNames() const override { return {"Drop"}; }
    std::vector<std::string> GetSoundNames() const override { return {"Drop"}; }

    // Templates.
    Handle<SlotRenderer> slotRenderer;
    Handle<IEffect> waveEffect;
};

/// Shrinks away the chips that stand in water, then lets the board fall.
class WaterReaction final : public Reaction {
public:
    int GetPriority() const override { return -50; }
    ReactionType GetReactionType() const override { return ReactionType::Move; }
    Sequence React() override;
};

}  // namespace lark
