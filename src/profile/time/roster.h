#pragma once

#include <algorithm>
#include <vector>

namespace lark {

/// Things that are called in turn and that take themselves off before they are destroyed. Any of them may join or
/// leave during a round.
template <class T>
class Roster {
public:
    /// It is never destroyed, so that a static may still leave it as the program ends.
    static Roster& Lasting() { return *new Roster; }

    void Add(T& member) {
        if (std::ranges::count(members_, &member) == 0) Append(member);
    }

    /// Even when it is there already: it is then called once for each time it joined.
    void Append(T& member) { members_.push_back(&member); }

    void Remove(const T& member) {
        RemoveIf([&](const T& each) { return &each == &member; });
    }

    template <class Test>
    void RemoveIf(const Test& test) {
        std::ranges::replace_if(members_, [&](const T* member) { return member && test(*member); }, nullptr);
    }

    void Clear() { members_.clear(); }

    template <class Visit>
    void ForEach(const Visit& visit) {
        std::erase(members_, nullptr);
        for (size_t i = 0, count = members_.size(); i < count; ++i) {
            if (members_[i]) visit(*members_[i]);
        }
    }

private:
    std::vector<T*> members_;
};

}  // namespace lark
