#pragma once

#include <functional>
#include <map>
#include <typeindex>

#include "core/singleton.h"
#include "house/tasks/home_event.h"
#include "house/tasks/manager.h"

namespace lark {

/// The task system's bus. An event reaches the listeners of its exact class at once, in the order they were added.
class EventDispatcher final : public Corvale::Core::Singleton<EventDispatcher>, public IManager {
public:
    template <class T>
    using EventListener = std::function<void(const T&)>;

    void Init() override;

    template <std::derived_from<HomeEvent> T>
    void AddEventListener(Object& owner, EventListener<T> listener) {
        m_eventListeners[typeid(T)].Add(owner, [action = std::move(listener)](Object&, const HomeEvent& event) {
            action(static_cast<const T&>(event));
        });
    }

    void RaiseEvent(const HomeEvent& event);
    void RemoveAllListeners(const Object& owner);

private:
    std::map<std::type_index, Event<const HomeEvent&>> m_eventListeners;
};

}  // namespace lark
