#pragma once

#include "match3/pieces/blocks/counting_block.h"
#include "match3/pieces/content/big_piece.h"
#include "match3/pieces/content/colored.h"

namespace lark {

/// Opens at the fourth direct blow, such as a booster's. Matches and explosions leave it alone.
class SafeBoxBlocker final : public Counting<IBigBlock>, public INeedToBeSetup, public IDestroyable, public PieceColor {
public:
    using ISlotContent::destroying;
    static void Describe(Description<SafeBoxBlocker>& type);

    void Initialize() override;
    // Its level file says nothing of it.
    void OnSetupByContentInfo(Slot&, SlotContent&) override {}
    void OnSetup(Slot&) override {}

    bool CanItContainChip() const override { return true; }
    /// It has no layers to lose, so nothing asks this.
    int destroyLayerReward() const { return 1; }
    int destroyReward() const override { return 1; }
    int Hit(const OptionalHitContext& hit) override;
    /// Holds all its cells while it opens.
    Sequence Destroying() override { return Open(); }
    void OnPress() override;
    void OnUnpress() override;

    void Serialize(pugi::xml_node& element) const override;
    void Deserialize(const pugi::xml_node& element, SlotContent& info) override;

    /// The blows dealt so far.
    int score = 0;
    /// The blows left.
    int damage = 4;
    int layer = 0;

private:
    void OnStackCountChanged();
};

}  // namespace lark
