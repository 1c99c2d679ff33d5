#pragma once

#include "match3/pieces/boosters/booster.h"

namespace lark {

class NodeEffect;

/// Sends moves from the tray to the counter. Each counts as it lands.
class ExtraMovesBooster final : public ISingleUseBooster {
public:
    static void Describe(Description<ExtraMovesBooster>& type);

    Sequence Logic() override;

    int movesCount = 5;
    Handle<NodeEffect> effect;

private:
    /// One move, flown from the tray's marker to the counter when both were there as it started.
    void SendMove(const Handle<Object>& marker, const Handle<Object>& counter);
};

}  // namespace lark
