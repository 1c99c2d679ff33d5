/*
 * Keeps one list of factories, and builds from it a fresh set of the reactions that suit the
 * session, sorted by priority.
 */
#include "match3/session/flow/reaction.h"

#include <algorithm>

namespace lark {

void Reaction::AddKind(Factory factory) {
    // A factory already in the list keeps its first place.
    if (std::ranges::find(kinds_, factory) == kinds_.end()) kinds_.push_back(factory);
}

Reaction::List Reaction::GetReactions() {
    List reactions;
    for (const Factory create : kinds_) {
        if (auto reaction = create(); reaction->IsSuitable()) reactions.push_back(std::move(reaction));
    }
    std::ranges::stable_sort(reactions, {}, &Reaction::GetPriority);
    return reactions;
}

}  // namespace lark
