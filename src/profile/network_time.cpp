/*
 * Obtains the time from the network and then carries it forward by elapsed time. `Start` sends an
 * SNTP query; if that fails, or no server is set, the date of a web page is asked for. Both ways
 * end in `Conclude`, which replaces the shared `state` that `Now` computes from. A conclusion
 * without an answer leaves `state` neither pending nor answered, so the next `Start` tries again.
 */
#include "profile/network_time.h"

#include <charconv>

#include "engine/run_reset.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/udp.h"
#include "profile/time_formats.h"

namespace lark {
namespace {

using platform::Clock;
using platform::Settings;
using UtcTime = NetworkTime::UtcTime;

/// A player's game asks these unless its settings say otherwise.
constexpr std::string_view kPublicTimeServer = "pool.ntp.org";
constexpr std::string_view kPublicWebPage = "https://www.google.com/";

constexpr uint16_t kSntpPort = 123;
constexpr std::chrono::milliseconds kSntpTimeLimit{5000};

struct State {
    bool pending = false;
    std::optional<UtcTime> answer;
    bool fromWebPage = false;
    std::optional<Clock::Duration> concludedAt;  ///< On `Clock::Elapsed`.
} state;

const RunReset kForgetAnswer{[] { NetworkTime::Reset(); }};

void Conclude(std::optional<UtcTime> answer, bool fromWebPage = false) {
    // Assigning the whole state also sets `pending` back to false. A web query that failed is not
    // marked as a web date.
    state = {.answer = answer, .fromWebPage = fromWebPage && answer, .concludedAt = Clock::Get().Elapsed()};
}

/// The time query asks the page as a browser would.
const platform::Fields kBrowserHeaders = {
    {"Accept", "text/html, application/xhtml+xml, */*"},
    {"User-Agent", "Mozilla/5.0 (compatible; MSIE 10.0; Windows NT 6.1; Trident/6.0)"},
    {"Content-Type", "application/x-www-form-urlencoded"},
    {"Cache-Control", "no-cache, no-store"},
};

void ConcludeWithWebDate() {
    NetworkTime::FetchWebDate(
        [](const std::string& date, int status) { Conclude(status == 200 ? ParseHttpDate(date) : std::nullopt, true); },
        kBrowserHeaders);
}

platform::UdpQuery SntpQuery(const std::string& server) {
    platform::UdpQuery query{.host = server, .port = kSntpPort, .bytes = SntpRequest(), .timeLimit = kSntpTimeLimit};
    query.accepts = [](const platform::UdpReply& reply) {
        // The reply must come from the address that was asked and must parse; `TakeSntpReply`
        // relies on the latter when it dereferences its own parse.
        return reply.sender == reply.asked && ParseSntpReply(reply.bytes);
    };
    // Several colons make an IPv6 address, not a port.
    if (const size_t colon = server.find(':'); colon != std::string::npos && colon == server.rfind(':')) {
        query.host.resize(colon);
        // "localhost:1230" becomes the host localhost and port 1230. If no number follows the
        // colon, or one too large, `from_chars` writes nothing and the port stays 123.
        std::from_chars(server.data() + colon + 1, server.data() + server.size(), query.port);
    }
    return query;
}

void TakeSntpReply(const platform::UdpReply& reply) {
    if (!reply.error.empty()) {
        Log::Warning("No time from the time server: {}", reply.error);
        return ConcludeWithWebDate();
    }
    // The server's time is taken to be half a round trip old on arrival: a trip of 80 ms adds 40
    // ms.
    Conclude(*ParseSntpReply(reply.bytes) + std::chrono::floor<UtcTime::duration>(reply.roundTrip / 2));
}

}  // namespace

void NetworkTime::Start() {
    if (state.pending || state.answer) return;
    // Set before asking: with neither server nor page set, `Conclude` runs before this function
    // returns, and a flag set after it would stay up.
    state.pending = true;
    const std::string server = Settings::Get().Text("time.server", kPublicTimeServer);
    if (server.empty()) return ConcludeWithWebDate();
    platform::Udp::Get().Ask(SntpQuery(server), TakeSntpReply);
}

bool NetworkTime::IsPending() {
    return state.pending;
}

std::optional<UtcTime> NetworkTime::Answer() {
    return state.answer;
}

bool NetworkTime::IsWebDate() {
    return state.fromWebPage;
}

UtcTime NetworkTime::Now() {
    Start();
    const Clock& clock = Clock::Get();
    if (!state.answer) return clock.UtcNow();
    // The device's `UtcNow` plays no part here: an answer of 12:00:00 that was concluded at 10 s
    // elapsed gives 12:01:00 at 70 s.
    return *state.answer + std::chrono::floor<UtcTime::duration>(clock.Elapsed() - *state.concludedAt);
}

void NetworkTime::FetchWebDate(std::function<void(const std::string& date, int status)> done,
                               platform::Fields headers) {
    auto request = platform::HttpRequest::Get(Settings::Get().Text("time.page", kPublicWebPage));
    if (request.url.empty()) return done("", 0);
    request.headers = std::move(headers);
    platform::Http::Get().Send(std::move(request), [done = std::move(done)](const platform::HttpResponse& page) {
        done(page.Header("date").value_or(""), page.status);
    });
}

void NetworkTime::Reset() {
    state = {};
}

}  // namespace lark
