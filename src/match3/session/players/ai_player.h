#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "engine/sequence/sequence.h"

namespace lark {

class SessionInfo;
class Slot;

/// Plays a level by itself, for those who design levels. Players keep no state; run their sequences on the rule.
class AIPlayer {
public:
    enum class Selector { Best, Random };

    /// The player for the session's rule, or null when it has none.
    static const AIPlayer* Create(const SessionInfo& session);

    virtual bool IsSuitableFor(const SessionInfo& session) const = 0;

    /// Asks how to choose the moves, and then plays.
    Sequence Work() const;
    /// Plays the running session for as long as it lasts.
    virtual Sequence Play(Selector selector) const = 0;

protected:
    static constexpr float kSecondsAfterMove = 1;

    ~AIPlayer() = default;

    /// What hitting a cell is worth to the goals that are still open.
    static int Assess(Slot& slot);
    static int Assess(const std::vector<Handle<Slot>>& slots);
};

}  // namespace lark
