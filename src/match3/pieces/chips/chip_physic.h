#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/handle.h"

namespace lark {

class Slot;

/// Chooses where chips fall.
class IChipPhysic {
public:
    virtual ~IChipPhysic() = default;

    /// "Straight" or "Realistic", for one session. Any other name gives the first.
    static std::unique_ptr<IChipPhysic> Named(std::string_view name);
    static bool IsAvailableForFalling(const Slot* slot);

    /// Called when the board's cells know their neighbours.
    virtual void Initialize() {}
    /// Where the chip of this cell should go next, or null.
    virtual Slot* GetFallingSlot(const Slot& slot) const = 0;
};

class StraightChipPhysic final : public IChipPhysic {
public:
    Slot* GetFallingSlot(const Slot& slot) const override;
};

/// Falls straight where it can, and slides diagonally into pockets that no straight fall would refill.
class RealisticChipPhysic final : public IChipPhysic {
public:
    void Initialize() override;
    Slot* GetFallingSlot(const Slot& slot) const override;

private:
    void OnStartFalling();
    bool IsRefilledStraight(const Slot& slot) const;

    /// The cells that chips reach by falling straight from a generator.
    std::vector<Handle<Slot>> straightSlots_;
};

}  // namespace lark
