#pragma once

#include "core/int2.h"
#include "match3/pieces/content/slot_modifier.h"

namespace lark {

/// Sends the chip of its cell to another cell whenever that is empty.
class Teleport final : public ISlotModifier, public INeedToBeSetup {
public:
    static constexpr const char* kTarget = "target";

    static void Describe(Description<Teleport>& type);

    /// Does nothing if the target has no room for it.
    static void TeleportChip(IChip& chip, Slot& targetSlot);

    void OnSetupByContentInfo(Slot& into, SlotContent& info) override;
    void OnSetup(Slot&) override {}
    void OnFrame() override;

    void Serialize(pugi::xml_node& element) const override;
    void Deserialize(const pugi::xml_node& element, SlotContent& info) override;

    Handle<Object> enter;
    Handle<Object> exit;  ///< Moved to the target.
    float delay = 0.15f;  ///< The least seconds between two chips.

    Handle<Slot> target;
    int2 target_postion;
    double lastTime = -10;  ///< When a chip was last looked at to be sent, in seconds of game time.

private:
    bool HasChipToSend() const;
};

}  // namespace lark
