#pragma once

#include "match3/pieces/chips/chip.h"
#include "match3/pieces/content/colored.h"
#include "match3/session/flow/session_info.h"

namespace lark {

/// Is matched by its colour and scores like a plain chip, but no bomb or shuffle takes its place.
class ScoringChip : public Colored<IChip>, public IDestroyable, public IGeneratedWithProbability {
public:
    using ISlotContent::destroying;
    int destroyReward() const final { return 1; }

    Sequence Destroying() final {
        SessionInfo::current->AddScorePoint(1);
        Perform("Destroying");
        co_await ClipEnd("Destroying");
    }
};

}  // namespace lark
