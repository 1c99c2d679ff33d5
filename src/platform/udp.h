#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/network_rules.h"
#include "platform/service.h"
#include "platform/worker.h"

namespace lark::platform {

struct UdpEndpoint {
    bool operator==(const UdpEndpoint&) const = default;

    std::string address;  ///< In figures.
    uint16_t port = 0;
};

struct UdpReply {
    std::string error;   ///< Empty when a datagram was accepted.
    UdpEndpoint asked;   ///< The host's first address.
    UdpEndpoint sender;  ///< Anyone can send to an open port.
    std::string bytes;
    std::chrono::nanoseconds roundTrip{};  ///< From the end of the send to the end of the receive. 0 when headless.
};

struct UdpQuery {
    std::string host;
    uint16_t port = 0;
    std::string bytes;
    std::chrono::milliseconds timeLimit{5000};
    /// Datagrams that it rejects are dropped, and the wait goes on. Called on another thread.
    std::function<bool(const UdpReply&)> accepts = [](const UdpReply& reply) { return reply.sender == reply.asked; };
};

/// One datagram out and one back, with the name lookup and the wait off the main thread.
class Udp final : public Service<Udp> {
public:
    using Callback = std::function<void(const UdpReply&)>;

    explicit Udp(NetworkRules rules) : rules_(rules) {}

    /// `done` is called exactly once, from a later `Poll`.
    void Ask(UdpQuery query, Callback done);
    void Poll();

private:
    NetworkRules rules_;
    Worker worker_;
};

}  // namespace lark::platform
