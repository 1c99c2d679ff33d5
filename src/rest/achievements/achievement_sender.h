#pragma once

#include "platform/device.h"
#include "platform/log.h"
#include "rest/frame/exchange.h"
#include "rest/json/record.h"

namespace lark::Pelmo {

/// A question with its answer, a burst bubble or a won mini-game.
struct Achievement {
    bool operator==(const Achievement&) const = default;

    int id = 0;
    bool answer = false;
};

/// Sends achievements of one kind. One whose every try has failed is kept in the kind's queue file, for
/// `StartDelayedSync` to send again.
template <class T>
class AchievementSender : public Component {
public:
    /// Sends everything in the queue, each entry made the current value as it goes. The queue stays as it is: what is
    /// sent now is sent again the next time.
    void StartDelayedSync() {
        if (!HasQueue()) return;
        for (const Achievement entry : Queued()) {
            MakeCurrent(entry);
            Send(entry);
        }
    }

    /// Queues the value of the send that has just failed.
    void SyncFailure() { Enqueue(failed_); }

    void OnEnable() override { T::SyncError.Add(*this, &AchievementSender::SyncFailure); }
    void OnDisable() override { T::SyncError.Remove(*this); }

protected:
    void Send(Achievement entry) { StartSequence(SendOne(entry)); }

    /// Reads the reply to a send of `sent`, and copies an accepted value into the mirror file.
    using ReplyHandler = bool (T::*)(std::string_view json, Achievement sent);

    /// One try of one value. One that fails starts the next, while the tries last.
    Sequence Deliver(Achievement entry, ReplyHandler handler) {
        T& self = static_cast<T&>(*this);
        // A new try is a new send of the same value.
        const auto again = [owner = Handle<AchievementSender>(*this), entry] {
            if (owner) owner->Send(entry);
        };
        const auto reply = co_await Exchange(RequestFor(entry), {self.errorCount, T::MAX_ERROR_COUNT, again});
        if (reply.withdrawn) co_return;
        if (reply.text) {
            (self.*handler)(*reply.text, entry);
        } else {
            // The event carries nothing: every sender of the kind that hears it reads the value here.
            failed_ = entry;
        }
        (reply.text ? T::SyncSuccessfull : T::SyncError).Invoke();
    }

private:
    /// `Deliver`, under the kind's own name.
    virtual Sequence SendOne(Achievement entry) = 0;
    virtual Request RequestFor(Achievement entry) const = 0;
    virtual bool HasQueue() const = 0;
    virtual std::vector<Achievement> Queued() const = 0;
    virtual void Enqueue(Achievement entry) = 0;
    /// Sets the kind's class-wide current value.
    virtual void MakeCurrent(Achievement entry) = 0;

    static inline Achievement failed_;
};

}  // namespace lark::Pelmo
