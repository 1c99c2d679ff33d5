#include "house/tasks/event_dispatcher.h"

namespace lark {

void EventDispatcher::Init() {
    Log::Info("EventDispatcher Created");
}

void EventDispatcher::RaiseEvent(const HomeEvent& event) {
    const auto listeners = m_eventListeners.find(typeid(event));
    if (listeners != m_eventListeners.end()) listeners->second.Invoke(event);
}

void EventDispatcher::RemoveAllListeners(const Object& owner) {
    for (auto& [eventType, listeners] : m_eventListeners) listeners.Remove(owner);
}

}  // namespace lark
