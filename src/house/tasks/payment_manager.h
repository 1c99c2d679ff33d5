#pragma once

#include "engine/scene/component.h"

namespace lark {

/// Takes the price of a task from the profile's stars. Until a purchase is settled the stars are only held: every
/// save of the profile still counts them, so a purchase that the game never finishes costs nothing.
class PaymentManager final : public Component {
public:
    bool IsTaskAffordable(int price) const;
    /// False, changing nothing, when there are too few stars.
    bool Purchase(int price);
    void Refund(int price);
    /// The held stars are spent for good with the next save.
    void Settle();
    bool IsHoldingStars() const;

    void OnCreate() override;
};

}  // namespace lark
