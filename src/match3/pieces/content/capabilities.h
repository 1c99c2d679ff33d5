#pragma once

#include "app/item_color.h"
#include "engine/scene/handle.h"
#include "engine/sequence/sequence.h"

// What a piece can do, beyond standing in a cell. The board asks for these and never for a piece's class.

namespace lark {

class IChip;
class ILevelGoal;
class LevelRule;
class Slot;
struct LevelDesign;
struct SlotContent;
struct SlotSettings;

/// Every hit takes one layer, and the last destroys it.
class ILayered {
public:
    /// The most that a level may ask for.
    virtual int GetLayerCount() const = 0;
    virtual void OnChangeLayer(int newLayer) = 0;
    virtual int destroyLayerReward() const = 0;

    int layer = 0;

protected:
    ~ILayered() = default;
};

class IDestroyable {
public:
    /// The piece's own part of its destruction. Nothing falls while it runs.
    virtual Sequence Destroying() = 0;
    virtual int destroyReward() const = 0;
    /// Once its destruction has begun, or it has been hidden: the piece's own flag, `ISlotContent::destroying`.
    virtual bool destroying() const;

protected:
    ~IDestroyable() = default;
};

class IColored {
public:
    virtual ItemColor color() const = 0;
    /// Leaves the sprites as they are: see `ISlotContent::Repaint`.
    virtual void SetColor(ItemColor color) = 0;

protected:
    ~IColored() = default;
};

class IBomb : public IDestroyable {
public:
    virtual void Explode() = 0;

protected:
    ~IBomb() = default;
};

/// Decides by itself what happens when it is mixed with another chip.
class IMixable {
public:
    /// Of two mixable chips, the greater decides.
    virtual int GetMixingLogicPriority() const = 0;
    /// Both chips leave the board at its first wait.
    virtual Sequence Mixing(Handle<IChip> second) = 0;

protected:
    ~IMixable() = default;
};

class INeedToBeSetup {
public:
    /// For a piece that a level file describes.
    virtual void OnSetupByContentInfo(Slot& slot, SlotContent& info) = 0;
    /// For one that is placed during play.
    virtual void OnSetup(Slot& slot) = 0;

protected:
    ~INeedToBeSetup() = default;
};

class IGoalExclusive {
public:
    virtual bool IsCompatibleWithGoal(const ILevelGoal& goal) const = 0;

protected:
    ~IGoalExclusive() = default;
};

class ILevelRuleExclusive {
public:
    virtual bool IsCompatibleWith(const LevelRule& rule) const = 0;

protected:
    ~ILevelRuleExclusive() = default;
};

/// What a cell holds unless a level says otherwise. Among chips, the plain one: bombs and boosters may replace it.
class IDefaultSlotContent {
public:
    virtual bool CanBeSetInNewSlot(const LevelDesign& design, const SlotSettings& slot) const = 0;

protected:
    ~IDefaultSlotContent() = default;
};

/// A chip that a generator may make in place of a plain one.
class IGenerated {};

class IGeneratedWithProbability : public virtual IGenerated {};

class IGeneratedWithCondition : public virtual IGenerated {
public:
    /// Asked of the template.
    virtual bool GenerationCondition() const = 0;

protected:
    ~IGeneratedWithCondition() = default;
};

/// Changes places when the board is shuffled.
class IShuffled {};

}  // namespace lark
