#pragma once

#include "match3/pieces/chips/chip.h"

namespace lark {

/// Has no colour and so is never matched, but breaks when a chip beside it is.
class BrittleChip : public IChip, public IDestroyable, public IGeneratedWithProbability {
public:
    using ISlotContent::destroying;
    static void Describe(Description<BrittleChip>& type);

    void Initialize() override;

    int destroyReward() const override { return 1; }
    Sequence Destroying() override;

protected:
    virtual bool FeelsNeighbours() const { return true; }

private:
    void OnContentDestroy(ISlotContent& content);
};

}  // namespace lark
