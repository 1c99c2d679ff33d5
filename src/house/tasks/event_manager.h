#pragma once

#include <utility>
#include <vector>

#include "engine/run_reset.h"
#include "engine/scene/event.h"
#include "house/tasks/user_progression.h"

namespace lark::Eventful {

/// The stream of progression messages that opens tasks and conversations one after another.
class EventManager {
public:
    using Subject = Event<const UserProgression&>;

    /// A component subscribes with `OnUserProgression().Add(*this, &Class::Method)`.
    static Subject& OnUserProgression() { return m_userProg; }

    /// Where messages are published: subscribers hear of one later in the frame, never within `OnNext`.
    struct Observer {
        void OnNext(const UserProgression& message) const { queued_.push_back(message); }
    };
    static Observer UserProg() { return {}; }

    /// What is published meanwhile waits for the next dispatch.
    static void Dispatch() {
        for (const UserProgression& message : std::exchange(queued_, {})) m_userProg.Invoke(message);
    }

    /// For a subscriber that is no component: it listens for as long as this lives.
    class Subscription {
    public:
        explicit Subscription(std::function<void(const UserProgression&)> listener)
            : id_(m_userProg.Add(std::move(listener))) {}
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription() { m_userProg.Remove(id_); }

    private:
        Subject::ListenerId id_;
    };

private:
    static inline Subject m_userProg;
    static inline std::vector<UserProgression> queued_;
    static inline const RunReset forget_{[] {
        m_userProg.RemoveAll();
        queued_.clear();
    }};
};

}  // namespace lark::Eventful
