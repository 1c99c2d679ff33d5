/*
 * Sends a datagram and waits for a reply that the query accepts, without holding up the caller of
 * Ask. Ask posts a job to worker_, which runs Exchange to resolve the host and send, then Receive
 * to wait. The job hands back the callback bound to its reply, and Poll delivers it. A headless
 * run reaches loopback only and waits in Poll for its answers.
 */
#include "platform/udp.h"

#include <array>
#include <system_error>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include "platform/descriptor.h"
#include "platform/url.h"

namespace lark::platform {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr size_t kMaxDatagramBytes = 2048;

UdpEndpoint EndpointOf(const sockaddr* address, socklen_t size) {
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> port{};
    // The numeric forms keep this from looking up names, which could block.
    getnameinfo(address, size, host.data(), host.size(), port.data(), port.size(), NI_NUMERICHOST | NI_NUMERICSERV);
    return {host.data(), static_cast<uint16_t>(std::strtoul(port.data(), nullptr, 10))};
}

UdpReply Receive(const Descriptor& socket, const UdpQuery& query, const UdpEndpoint& asked) {
    const auto sent = Stopwatch::now();
    while (true) {
        // Reckoned anew each round, so that a rejected datagram does not extend the wait: with a
        // limit of 500 ms, one at 200 ms leaves 300. Rounding up keeps the last fraction of a
        // millisecond from turning the poll into a busy loop.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(sent + query.timeLimit - Stopwatch::now());
        if (left.count() <= 0) return {.error = "No reply in time", .asked = asked};
        pollfd readable{.fd = *socket, .events = POLLIN};
        poll(&readable, 1, static_cast<int>(left.count()));

        std::string bytes(kMaxDatagramBytes, '\0');
        sockaddr_storage storage{};
        auto* sender = reinterpret_cast<sockaddr*>(&storage);
        socklen_t size = sizeof storage;
        const ssize_t count = recvfrom(*socket, bytes.data(), bytes.size(), 0, sender, &size);
        // The socket does not block, so a poll that timed out or was interrupted ends up here, and
        // the next round checks the time.
        if (count < 0) continue;

        UdpReply reply{{}, asked, EndpointOf(sender, size), bytes.substr(0, count), Stopwatch::now() - sent};
        if (query.accepts(reply)) return reply;
    }
}

UdpReply Exchange(const UdpQuery& query) {
    const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_DGRAM};
    addrinfo* first = nullptr;
    if (const int code = getaddrinfo(query.host.c_str(), std::to_string(query.port).c_str(), &wanted, &first)) {
        return {.error = gai_strerror(code)};
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owner(first, freeaddrinfo);

    // The family is that of the first address found, so IPv4 and IPv6 both work.
    const Descriptor out(socket(first->ai_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!out || sendto(*out, query.bytes.data(), query.bytes.size(), 0, first->ai_addr, first->ai_addrlen) < 0) {
        return {.error = std::generic_category().message(errno)};
    }
    return Receive(out, query, EndpointOf(first->ai_addr, first->ai_addrlen));
}

UdpReply ExchangeHeadless(UdpQuery query, std::chrono::milliseconds patience) {
    if (!IsLoopback(query.host)) return {.error = "A headless game reaches loopback only"};
    query.timeLimit = std::min(query.timeLimit, patience);
    UdpReply reply = Exchange(query);
    // The measured time differs from run to run, so a headless game is given zero.
    reply.roundTrip = {};
    return reply;
}

}  // namespace

void Udp::Ask(UdpQuery query, Callback done) {
    worker_.Post([query = std::move(query), done = std::move(done), rules = rules_]() -> Worker::Answer {
        return std::bind_front(done, rules.headless ? ExchangeHeadless(query, rules.patience) : Exchange(query));
    });
}

void Udp::Poll() {
    // Every exchange ends by its own time limit.
    if (rules_.headless) worker_.Wait(std::chrono::hours{1});
    worker_.Deliver();
}

}  // namespace lark::platform
