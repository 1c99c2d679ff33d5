#pragma once

#include <functional>
#include <list>

#include "platform/http_message.h"
#include "platform/network_rules.h"
#include "platform/service.h"

namespace lark::platform {

/// Web requests that never hold up a frame. Redirects are followed, but another host gets no credentials.
class Http final : public Service<Http> {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// With this header a server says that the rest of its reply will never come. A headless game then stops
    /// waiting at once, and the call runs into its time limit on the virtual clock.
    static constexpr const char* kStalledHeader = "X-Stalled";

    explicit Http(NetworkRules rules);
    /// Drops the calls in flight, unanswered.
    ~Http() override;

    /// `done` is called exactly once, from a later `Poll`.
    void Send(HttpRequest request, Callback done = {});
    void Poll();
    bool IsIdle() const;
    /// For quitting: gives the calls in flight that long to reach their servers. It calls no callback.
    void Drain(std::chrono::milliseconds limit);

private:
    struct Call;

    void Transfer();
    void WaitFor(Call& call);

    NetworkRules rules_;
    void* multi_ = nullptr;  ///< libcurl's, started by the first request.
    std::list<Call> calls_;
};

}  // namespace lark::platform
