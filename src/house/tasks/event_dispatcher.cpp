/*
 * Keeps each registration in two maps that share one wrapper: by event class, for delivery, and by
 * owner, for removal. Raising an event calls its listeners before it returns.
 */
#include "house/tasks/event_dispatcher.h"

#include <algorithm>

namespace lark {

void EventDispatcher::Init() {
    Log::Info("EventDispatcher Created");
}

void EventDispatcher::RaiseEvent(const HomeEvent& event) {
    const auto found = m_eventListeners.find(typeid(event));
    if (found == m_eventListeners.end()) return;
    // A listener may raise other events, which may add to other lists of the map.
    const std::vector<std::shared_ptr<BaseEvent>> listeners = found->second;
    // The loop runs over the copy, so a listener added or removed meanwhile counts only from the
    // next raise of this class.
    for (const auto& listener : listeners) listener->CallEvent(event);
}

void EventDispatcher::RemoveAllListeners(const Object& owner) {
    const auto records = m_objectListeners.find(KeyOf(owner));
    if (records == m_objectListeners.end()) return;
    for (const ListenedEvent& record : records->second) {
        const auto listeners = m_eventListeners.find(record.eventType);
        if (listeners == m_eventListeners.end()) continue;
        // This compares pointers, so an equal function that another owner registered stays.
        std::erase(listeners->second, record.eventListener);
        if (listeners->second.empty()) m_eventListeners.erase(listeners);
    }
    m_objectListeners.erase(records);
}

}  // namespace lark
