#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/handle.h"

namespace lark {

class Slot;

/// Marks the falling rule that a level gets when it names none, or one that doesn't exist.
class IDefault {
public:
    virtual ~IDefault() = default;
};

/// Chooses where chips fall.
class IChipPhysic {
public:
    virtual ~IChipPhysic() = default;

    /// One of each kind, by its name: "Straight", "Realistic".
    static const std::map<std::string, IChipPhysic*, std::less<>>& physics();
    static IChipPhysic& defaultPhysic();
    /// The one a level names, or else the default one.
    static IChipPhysic& Named(std::string_view name);
    static bool IsAvailableForFalling(const Slot* slot);

    /// Its name in level files.
    virtual std::string GetName() const = 0;

    /// Called when the board's cells know their neighbours.
    virtual void Initialize() {}
    /// Where the chip of this cell should go next, or null.
    virtual Slot* GetFallingSlot(const Slot& slot) const = 0;
};

class StraightChipPhysic final : public IChipPhysic, public IDefault {
public:
    std::string GetName() const override { return "Straight"; }
    Slot* GetFallingSlot(const Slot& slot) const override;
};

/// Falls straight where it can, and slides diagonally into pockets that no straight fall would refill.
class RealisticChipPhysic final : public IChipPhysic {
public:
    std::string GetName() const override { return "Realistic"; }
    void Initialize() override;
    Slot* GetFallingSlot(const Slot& slot) const override;

private:
    void OnStartFalling();
    bool IsRefilledStraight(const Slot& slot) const;

    /// The cells that chips reach by falling straight from a generator.
    std::vector<Handle<Slot>> straightSlots;
    // The search for them: cells yet to look below, and those looked below.
    std::vector<Handle<Slot>> opened;
    std::vector<Handle<Slot>> closed;
};

}  // namespace lark
