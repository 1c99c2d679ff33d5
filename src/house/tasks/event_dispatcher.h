#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/object.h"
#include "house/tasks/home_event.h"
#include "house/tasks/manager.h"

namespace lark {

/// The task system's bus. An event reaches the listeners of its exact class at once, in the order they were added.
class EventDispatcher final : public Corvale::Core::Singleton<EventDispatcher>, public IManager {
public:
    /// One listener as the bus keeps it.
    class BaseEvent {
    public:
        virtual ~BaseEvent() = default;
        virtual void CallEvent(const HomeEvent& event) = 0;
    };

    /// What a listener of events of class T supplies. `EventListener<>` is the listener that takes no event.
    template <class T = void>
    class EventListener : public std::function<void(const T&)> {
    public:
        using std::function<void(const T&)>::function;
    };

    /// Hands an event to a listener of its class. The bus only gives it events of that class.
    template <class T>
    class EventListener2 final : public BaseEvent {
    public:
        explicit EventListener2(EventListener<T> listener) : action(std::move(listener)) {}
        void CallEvent(const HomeEvent& event) override { action(static_cast<const T&>(event)); }

        EventListener<T> action;
    };

    /// What an owner registered, so that it can take it all back at once.
    struct ListenedEvent {
        std::type_index eventType;
        std::shared_ptr<BaseEvent> eventListener;
    };

    void Init() override;

    /// The same listener added twice is called twice.
    template <std::derived_from<HomeEvent> T>
    void AddEventListener(Object& owner, EventListener<T> listener) {
        std::vector<std::shared_ptr<BaseEvent>>& listeners = m_eventListeners[typeid(T)];
        std::vector<ListenedEvent>& records = m_objectListeners[KeyOf(owner)];
        auto wrapper = std::make_shared<EventListener2<T>>(std::move(listener));
        records.push_back({typeid(T), wrapper});
        listeners.push_back(std::move(wrapper));
    }

    void RaiseEvent(const HomeEvent& event);
    void RemoveAllListeners(const Object& owner);

private:
    using OwnerKey = std::pair<uint32_t, uint32_t>;
    static OwnerKey KeyOf(const Object& owner) { return {owner.entityId().index, owner.entityId().generation}; }

    std::map<std::type_index, std::vector<std::shared_ptr<BaseEvent>>> m_eventListeners;
    std::map<OwnerKey, std::vector<ListenedEvent>> m_objectListeners;
};

/// A listener that calls its action whatever the event. The id it is made with is not kept.
template <>
class EventDispatcher::EventListener<void> final : public EventDispatcher::BaseEvent {
public:
    EventListener([[maybe_unused]] int32_t id, std::function<void()> callable) : action(std::move(callable)) {}
    void CallEvent(const HomeEvent&) override { action(); }

    std::function<void()> action;
};

}  // namespace lark
