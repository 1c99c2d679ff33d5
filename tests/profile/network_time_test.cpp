/*
 * Checks where the game takes the time from: first a time server over UDP, then the date of a web
 * page, then the device's own clock. TimeServer and StubServer play the two sources on loopback,
 * and the tests point the settings "time.server" and "time.page" at them. NetworkTime keeps its
 * state between calls without an object, so the fixture resets it before each test. Time passes on
 * the virtual clock, which lets a test move the device's date apart from the time that has gone
 * by.
 */
#include "profile/network_time.h"

#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>

#include "platform/descriptor.h"
#include "platform/host.h"
#include "platform/settings.h"
#include "platform/udp.h"
#include "profile/date_time.h"
#include "profile/time_formats.h"
#include "support/game_fixture.h"
#include "support/stub_server.h"

namespace lark {
namespace {

using namespace std::chrono;
using platform::Descriptor;
using platform::Host;
using platform::Settings;

constexpr auto kNewYear = sys_days{2030y / 1 / 1};
constexpr uint32_t kNewYearSeconds = 4'102'444'800;  ///< Since 1900.

// Builds the 48 bytes of an SNTP packet in network byte order. The flags fill the first byte, and
// the sending time takes the last two words: whole seconds, then a fraction in units of 1/2^32 s.
std::string Packet(uint8_t flags, uint32_t whole, uint32_t fraction = 0) {
    const uint32_t words[12]{htonl(uint32_t{flags} << 24), 0, 0, 0, 0, 0, 0, 0, 0, 0, htonl(whole), htonl(fraction)};
    return {reinterpret_cast<const char*>(words), sizeof words};
}

/// Answers one request: first with `forged` from another port, then with each of `replies`.
class TimeServer {
public:
    explicit TimeServer(std::vector<std::string> replies, std::string forged = "") {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr{htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(*socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(*socket_, reinterpret_cast<sockaddr*>(&address), &size);
        Settings::Get().Set("time.server", fmt::format("127.0.0.1:{}", ntohs(address.sin_port)));
        // Started last, when the socket is bound and its port is in the settings.
        thread_ = std::jthread(&TimeServer::Serve, this, std::move(replies), std::move(forged));
    }

private:
    void Serve(const std::vector<std::string>& replies, const std::string& forged) const {
        sockaddr client{};
        socklen_t size = sizeof client;
        // Longer than a packet, so that a request with extra bytes would not compare equal.
        std::string request(100, '?');
        request.resize(recvfrom(*socket_, request.data(), request.size(), 0, &client, &size));
        EXPECT_EQ(request, Packet(0x1B, 0));
        // A socket of its own has another port. This packet goes out first, so a client that
        // ignored the sender would accept it.
        sendto(*Descriptor(socket(AF_INET, SOCK_DGRAM, 0)), forged.data(), forged.size(), 0, &client, size);
        for (const std::string& reply : replies) sendto(*socket_, reply.data(), reply.size(), 0, &client, size);
    }

    Descriptor socket_{socket(AF_INET, SOCK_DGRAM, 0)};
    // Declared after the socket, so it is joined before the socket closes. The join waits for a
    // request, so a test that creates a server must also ask it.
    std::jthread thread_;
};

class NetworkTimeTest : public testing::Test {
protected:
    void SetUp() override { NetworkTime::Reset(); }
    static void Ask() {
        for (NetworkTime::Start(); NetworkTime::IsPending();) Host::Poll();
    }

    Host host_{{.headless = true}};
    // The headless host has to exist first; the cast throws if the clock is not the virtual one.
    platform::VirtualClock& clock_ = dynamic_cast<platform::VirtualClock&>(platform::Clock::Get());
};

TEST_F(NetworkTimeTest, OnlyAFullReplyOfTheServerAskedCounts) {
    const uint32_t wrong = kNewYearSeconds + 99;
    // Turned down in order: a packet one byte short, one in client mode, one whose leap bits say
    // the server's clock is not synchronized, and one without a time. The last is good, and its
    // fraction 2^31 is half a second.
    const TimeServer server({Packet(0x1C, wrong).substr(0, 47), Packet(0x1B, wrong), Packet(0xDC, wrong),
                             Packet(0x1C, 0), Packet(0x1C, kNewYearSeconds, 1u << 31)},
                            /*forged=*/Packet(0x1C, wrong));
    // Does not wait: it gives the device's time and starts the query that the poll then completes.
    EXPECT_EQ(NetworkTime::Now(), clock_.UtcNow());
    Host::Poll();

    clock_.Advance(10min);
    // Only the ten minutes that passed may count, not the day by which the device's date jumps.
    clock_.SetUtcNow(clock_.UtcNow() + 24h);
    EXPECT_EQ(NetworkTime::Answer(), kNewYear + 500ms);
    EXPECT_EQ(NetworkTime::Now(), kNewYear + 500ms + 10min);
}

TEST_F(NetworkTimeTest, TheWebDateAndThenTheDeviceStandInAndAFailureIsNotKept) {
    std::string agent;
    const StubServer web([&](const sandbox::Request& request) -> sandbox::Response {
        agent = request.Header("user-agent");
        return {.status = std::stoi(request.Parameter("step")), .headers{{"Date", "Tue, 01 Jan 2030 00:00:07 GMT"}}};
    });
    // The page sends a good date, but with status 503, so it is not taken.
    Settings::Get().Set("time.page", web.Url("503"));
    Ask();
    EXPECT_EQ(NetworkTime::Now(), clock_.UtcNow());
    EXPECT_TRUE(NetworkTime::IsPending()) << "the next call asks again";
    Ask();
    EXPECT_FALSE(NetworkTime::IsWebDate());

    clock_.Advance(1min);
    platform::Udp::Install(std::make_unique<platform::Udp>(platform::NetworkRules{true, 20ms}));
    // Takes the request and gives no reply of its own, which leaves the web page to answer.
    const TimeServer silent({});
    Settings::Get().Set("time.page", web.Url("200"));
    Ask();
    EXPECT_EQ(NetworkTime::Answer(), kNewYear + 7s);
    EXPECT_TRUE(NetworkTime::IsWebDate());
    EXPECT_EQ(agent, "Mozilla/5.0 (compatible; MSIE 10.0; Windows NT 6.1; Trident/6.0)");
}

// A headless game turns away any address but loopback, and says so.
TEST_F(NetworkTimeTest, APlayersGameAsksPublicServersForTheTime) {
    std::vector<std::string> lines;
    const Log::Subscription listener([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    Ask();
    EXPECT_THAT(lines, testing::ElementsAre("No time from the time server: A headless game reaches loopback only"));
}

class ToolsAndTests : public GameFixture {};

TEST_F(ToolsAndTests, AskNobodyForTheTime) {
    std::vector<std::string> lines;
    const Log::Subscription listener([&](Log::Level, std::string_view line) {
        if (line.starts_with("No time")) lines.emplace_back(line);
    });
    StartGame("HouseOne");
    RunSeconds(2);
    EXPECT_THAT(lines, testing::IsEmpty());
    EXPECT_EQ(NetworkTime::Answer(), std::nullopt);
    // The blank entries go in front, so an address the caller names comes after them.
    EXPECT_EQ(platform::WithoutNetworkTime({"time.page=http://127.0.0.1:9/"}),
              (std::vector<std::string>{"time.server=", "time.page=", "time.page=http://127.0.0.1:9/"}));
}

TEST(TimeFormats, DatesAreReadExactlyAndSecondsWrapIn2036) {
    // In turn: nothing, a wrong weekday, a day that does not exist, a day of one digit, text after
    // the zone, and a date cut short.
    for (const char* text : {"", "Wed, 01 Jan 2030 00:00:07 GMT", "Sat, 30 Feb 2030 00:00:07 GMT",
                             "Tue, 1 Jan 2030 00:00:07 GMT", "Tue, 01 Jan 2030 00:00:07 GMT+2", "Tue, 01 Jan"}) {
        EXPECT_EQ(ParseHttpDate(text), std::nullopt) << text;
    }
    // The 32-bit seconds run out on 7 February 2036 at 06:28:16, so a small count belongs to the
    // next round: 4 means 06:28:20.
    EXPECT_EQ(ParseSntpReply(Packet(0x24, 4)), sys_days{2036y / 2 / 7} + 6h + 28min + 20s);
    // 430 / 2^32 s is a tenth of a microsecond, which the profile's ticks keep.
    EXPECT_EQ(ParseSntpReply(Packet(0x24, 4, 430)), sys_days{2036y / 2 / 7} + 6h + 28min + 20s + TimeSpan{1});
}

}  // namespace
}  // namespace lark
