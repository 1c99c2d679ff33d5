#pragma once

#include <functional>

#include "engine/scene/event.h"

namespace lark {

/// A listener of a test's own, which is no component: it is removed when this ends, as the event asks, so that it
/// never outlives what it captures. Most events of the game are reset as a run ends; those of a template are not.
///
///     const Listening refused(LoginUser::LoginError, [&] { ++refusals; });
template <class... Args>
class Listening {
public:
    template <class Call>
    Listening(Event<Args...>& event, Call call) : event_(event), id_(event.Add(std::function<void(Args...)>(call))) {}
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
    ~Listening() { event_.Remove(id_); }

private:
    Event<Args...>& event_;
    typename Event<Args...>::ListenerId id_;
};

}  // namespace lark
