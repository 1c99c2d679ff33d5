#pragma once

#include "core/collections.h"
#include "platform/device.h"
#include "platform/log.h"
#include "rest/account/login_user.h"
#include "rest/frame/endpoint.h"

namespace lark::Pelmo {

/// A question with its answer, a burst bubble or a won mini-game.
struct Achievement {
    bool operator==(const Achievement&) const = default;

    int id = 0;
    bool answer = false;
};

/// Sends achievements of one kind. Each enters the kind's queue file before it is sent and leaves it when the back end
/// has accepted it, so neither a failure nor the end of the scene or of the game can lose it.
template <class T>
class AchievementSender : public SyncEndpoint<T> {
public:
    /// Sends whatever is queued and not on its way already. Each new token calls it.
    void StartDelayedSync() {
        for (const Achievement entry : Queued()) {
            if (!IsOnItsWay(entry)) Start(entry, /*queued=*/true);
        }
    }

    void OnEnable() override { LoginUser::LoginSuccessfull.Add(*this, &AchievementSender::StartDelayedSync); }
    void OnDisable() override { LoginUser::LoginSuccessfull.Remove(*this); }

    /// A send has failed and its queue has no room for it, so it is lost.
    static inline Event<Achievement> onQueueFull;

protected:
    void Send(Achievement entry) { Start(entry, Enqueue(entry)); }

    /// One try of one entry, and the next ones when it fails.
    Sequence Deliver(Achievement entry, bool queued) {
        const auto reply = co_await this->Exchange(RequestFor(entry));
        const bool accepted = reply.text && Accept(*reply.text, entry);
        if (accepted) Dequeue(entry);
        if (!accepted && !queued) SyncFailure(entry);
        if (!reply.withdrawn) this->Report(accepted);
    }

private:
    struct Flight {
        Achievement entry;
        Running running;
    };

    /// `Deliver`, under the kind's own name.
    virtual Sequence SendOne(Achievement entry, bool queued) = 0;
    virtual Request RequestFor(Achievement entry) const = 0;
    /// Reads the reply, and copies an accepted entry into the mirror file.
    virtual bool Accept(std::string_view json, Achievement entry) = 0;
    virtual std::vector<Achievement> Queued() const = 0;
    virtual bool Enqueue(Achievement entry) = 0;
    virtual void Dequeue(Achievement entry) = 0;

    bool IsOnItsWay(Achievement entry) const {
        return Utils::Contains(
            flights_, [&](const Flight& flight) { return flight.entry == entry && flight.running.IsRunning(); });
    }

    void Start(Achievement entry, bool queued) {
        const Running running = this->StartSequence(SendOne(entry, queued));
        std::erase_if(flights_, [](const Flight& flight) { return !flight.running.IsRunning(); });
        flights_.push_back({entry, running});
    }

    /// The last chance of an entry that found no room when it set out.
    void SyncFailure(Achievement entry) {
        if (Enqueue(entry)) return;
        Log::Error("{}: the offline queue has no room for {}", TypeName<T>(), entry.id);
        onQueueFull.Invoke(entry);
    }

    std::vector<Flight> flights_;
};

}  // namespace lark::Pelmo
