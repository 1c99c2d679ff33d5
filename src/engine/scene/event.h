#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/handle.h"

namespace lark {

/// Listeners that run in the order they were added. One may add or remove listeners while it runs: a listener that
/// is removed is not called any more, and one that is added is first called at the next `Invoke`.
///
///     Project::onSwapSuccess.Add(*this, &ISlotContent::StopFlashing);
///     button.onClick.Add(*this, [index](Question& self) { self.SetResult(index); });
template <class... Args>
class Event {
public:
    using ListenerId = int;

    /// Calls `method` (a member function, or a function of an `Owner&` and the arguments) until `owner` is
    /// destroyed. The owner is held by handle.
    template <std::derived_from<Entity> Owner, class Method>
    ListenerId Add(Owner& owner, Method method) {
        const ListenerId id =
            Add([handle = Handle<Owner>(owner), method](Args... args) { std::invoke(method, *handle, args...); });
        listeners_.back()->owner = owner.entityId();
        if constexpr (std::is_member_function_pointer_v<Method>) listeners_.back()->method = method;
        return id;
    }

    /// For a listener that is no component: it must be removed by its id before anything it captures ends.
    ListenerId Add(std::function<void(Args...)> call) {
        listeners_.push_back(std::make_shared<Listener>(Listener{++lastId_, std::move(call)}));
        return lastId_;
    }

    void Remove(ListenerId id) {
        RemoveIf([id](const Listener& listener) { return listener.id == id; });
    }

    void Remove(const Entity& owner) {
        RemoveIf([&](const Listener& listener) { return listener.owner == owner.entityId(); });
    }

    template <class Method>
    void Remove(const Entity& owner, Method method) {
        RemoveIf([&](const Listener& listener) {
            const Method* added = std::any_cast<Method>(&listener.method);
            return listener.owner == owner.entityId() && added && *added == method;
        });
    }

    void RemoveAll() { listeners_.clear(); }

    bool IsEmpty() const {
        return std::ranges::all_of(listeners_, [](const auto& listener) { return listener->IsOrphan(); });
    }

    /// The event itself must outlive the call.
    void Invoke(Args... args) {
        RemoveIf([](const Listener& listener) { return listener.IsOrphan(); });
        // Ids ascend along the list, so the last id called finds the place again whatever was changed meanwhile.
        for (ListenerId called = 0, last = lastId_;;) {
            const auto next = std::ranges::upper_bound(listeners_, called, {}, &Listener::id);
            if (next == listeners_.end() || (*next)->id > last) return;
            // A copy, so that a listener which removes itself lives to the end of its own call.
            const std::shared_ptr<Listener> listener = *next;  // NOLINT(performance-unnecessary-copy-initialization)
            called = listener->id;
            if (!listener->IsOrphan()) listener->call(args...);
        }
    }

private:
    struct Listener {
        ListenerId id;
        std::function<void(Args...)> call;
        Entity::Id owner;
        std::any method;

        bool IsOrphan() const { return owner != Entity::Id{} && !Entity::Find(owner); }
    };

    template <class Test>
    void RemoveIf(const Test& test) {
        std::erase_if(listeners_, [&](const auto& listener) { return test(*listener); });
    }

    std::vector<std::shared_ptr<Listener>> listeners_;
    ListenerId lastId_ = 0;
};

}  // namespace lark
