#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/sequence/sequence.h"

namespace lark {

class SessionInfo;
class Slot;

/// Plays a level by itself, for those who design levels. A player lives as long as its sequence runs on the rule.
class AIPlayer {
public:
    enum class Selector { Best, Random };

    /// One of each kind of player, asked in this order.
    static const std::vector<std::unique_ptr<AIPlayer>> players;

    /// A new player of the first kind that suits the session's rule, or null when none does.
    static std::unique_ptr<AIPlayer> Create(const SessionInfo& session);

    virtual ~AIPlayer() = default;

    virtual bool IsSuitableFor(const SessionInfo& session) const = 0;
    /// Asks the tester how to choose the moves, and then plays for as long as the session lasts.
    virtual Sequence Work(SessionInfo& session) const = 0;

protected:
    static constexpr float kSecondsAfterMove = 1;

    /// Null when the tester gives no answer that chooses.
    static SequenceOf<std::optional<Selector>> ChooseSelector();
    /// What hitting a cell is worth to the goals that are still open.
    static int Assess(Slot& slot);
    static int Assess(const std::vector<Handle<Slot>>& slots);

private:
    virtual std::unique_ptr<AIPlayer> New() const = 0;
};

/// Makes new players of its own kind.
template <class Self>
class AIPlayerOf : public AIPlayer {
private:
    std::unique_ptr<AIPlayer> New() const override { return std::make_unique<Self>(); }
};

}  // namespace lark
