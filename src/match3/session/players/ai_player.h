#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/utils.h"
#include "engine/scene/handle.h"
#include "engine/sequence/sequence.h"

namespace lark {

class SessionInfo;
class Slot;

/// Plays a level by itself, for those who design levels. A player lives as long as its sequence runs on the rule.
class AIPlayer {
public:
    enum class Selector { Best, Random };

    /// One of each kind of player that the type list registers, made when a player is first asked for.
    static inline std::vector<std::unique_ptr<AIPlayer>> players;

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
};

template <>
inline constexpr bool Utils::isPlainHierarchy<AIPlayer> = true;

}  // namespace lark
