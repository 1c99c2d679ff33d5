#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/run_reset.h"
#include "engine/sequence/sequence.h"

namespace pugi {
class xml_node;
}

namespace lark {

/// Flags.
enum class ReactionType {
    Move = 1,   ///< Once for every move spent.
    Match = 2,  ///< Once after every wait for the player, before those of `Move`.
};

/// A reaction yields one. The last counts, and none means `Complete`.
enum class ReactionResult { Gravity, GravityAndRepeate, Complete };

/// Board logic that runs between the player's moves.
class Reaction {
public:
    using List = std::vector<std::unique_ptr<Reaction>>;

    virtual ~Reaction() = default;

    /// Makes kinds of reaction known to every later session. Those of equal priority run in this order.
    template <class... Kinds>
    static void Register() {
        (AddKind([]() -> std::unique_ptr<Reaction> { return std::make_unique<Kinds>(); }), ...);
    }

    /// A new one of every kind that suits the running session, in the order they run.
    static List GetReactions();

    /// The smaller runs first.
    virtual int GetPriority() const = 0;
    virtual Sequence React() = 0;
    virtual ReactionType GetReactionType() const = 0;
    virtual bool IsSuitable() const { return true; }

private:
    using Factory = std::unique_ptr<Reaction> (*)();

    static void AddKind(Factory factory);

    static inline std::vector<Factory> kinds_;
    /// The game registers its kinds in each run, and a test its own.
    static inline const RunReset forgetKinds_{[] { kinds_.clear(); }};
};

/// A reaction that a booster adds to one session. It runs once for every move spent.
class IReactionProvider {
public:
    virtual ~IReactionProvider() = default;

    virtual Sequence GetReactorLogic() = 0;

    /// Its class's name, which is that of its element in the saved session.
    virtual std::string_view Name() const = 0;
    virtual void Serialize(pugi::xml_node element) const = 0;
};

}  // namespace lark
