/*
 * Runs the HTTP client against stub servers on loopback whose Echo handler sends a request back as
 * text, so that a reply's body shows what reached the server. Most tests go through Fetch and look
 * at one response at a time. Two build an Http of their own and call Poll by hand, since they
 * check the order of answers or the moment a time limit strikes. Foreign hosts appear only where a
 * refusal is expected.
 */
#include "platform/http.h"

#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>

#include "platform/clock.h"
#include "platform/descriptor.h"
#include "support/fetch.h"
#include "support/stub_server.h"

namespace lark::platform {
namespace {

using Failure = HttpResponse::Failure;

/// Redirects when given "to" and "status", and otherwise tells what it received.
sandbox::Response Echo(const sandbox::Request& request) {
    if (request.parameters.contains("to")) {
        return {.status = std::stoi(request.Parameter("status")), .headers{{"Location", request.Parameter("to")}}};
    }
    // Points back at itself, so a client that follows redirects can end this only by giving up.
    if (request.Parameter("step") == "loop") return {.status = 302, .headers{{"Location", "/loop"}}};
    // Parts that were not sent stay empty but keep their bars: a GET of "next" without a token
    // reads "GET|next||".
    return {.body = fmt::format("{}|{}|{}|{}", request.method, request.Parameter("step"), request.Parameter("word", ""),
                                request.Header("authorization")),
            .headers{{"X-Reply", "yes"}}};
}

class HttpCalls : public testing::Test {
protected:
    HttpResponse PostRedirected(const std::string& to, const char* status) const {
        // The target can be a whole URL, so it is encoded to pass as one query field.
        auto request = HttpRequest::PostForm(server_.Url("?" + EncodeFields({{"to", to}, {"status", status}})),
                                             {{"word", "password"}});
        request.headers.emplace_back("Authorization", "token");
        return Fetch(request);
    }

    Host host_{{.headless = true}};
    StubServer server_{Echo};
};

TEST_F(HttpCalls, AwkwardTextsArriveUnchanged) {
    // Form separators, a plus, a space, a percent sign and a non-ASCII letter each change if
    // encoding is left out or done twice.
    const std::string word = "a&b=c+d %ñ" + std::string(20'000, 'x');
    for (const std::string step : {"../x?y#z", ".."}) {
        auto request = HttpRequest::PostForm(server_.Url(EncodeUrlSegment(step)), {{"word", word}});
        request.method = "PUT";
        const HttpResponse response = Fetch(request);
        // Compared inside EXPECT_TRUE so that a failure prints 60 bytes and not two texts of
        // 20,000.
        EXPECT_TRUE(response.body == fmt::format("PUT|{}|{}|", step, word)) << response.body.substr(0, 60);
        EXPECT_EQ(response.Header("x-reply"), "yes");
    }
}

TEST_F(HttpCalls, EachFailureIsAnsweredOnceWithItsKind) {
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nobody listens.
    const std::string closed = StubServer(Echo).Url();
    // A host that merely begins with the loopback address, or carries it as user info, is still a
    // foreign host. The last row has no failure, as the server did answer, yet Ok() is false
    // because the answer was no success.
    const std::pair<HttpRequest, Failure> cases[]{
        {{.url = "file:///etc/passwd"}, Failure::Refused},
        {{.url = "https://example.invalid/"}, Failure::Refused},
        {{.url = "http://127.0.0.1.example.invalid/"}, Failure::Refused},
        {{.url = "http://127.0.0.1@example.invalid/"}, Failure::Refused},
        {{.url = server_.Url("?status=302&to=http://example.invalid/")}, Failure::Refused},
        {{.url = server_.Url(), .headers{{"A", "b\r\nC: d"}}}, Failure::Refused},
        {{.url = server_.Url(), .maxBodyBytes = 3}, Failure::TooLarge},
        {{.url = server_.Url("loop")}, Failure::Network},
        {{.url = closed}, Failure::Network},
        {{.url = server_.Url("there/is/no/such/path")}, Failure::None},
    };
    for (const auto& [request, failure] : cases) {
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.failure, failure) << request.url;
        EXPECT_FALSE(response.Ok()) << request.url;
    }
    EXPECT_TRUE(Http::Get().IsIdle());
}

TEST_F(HttpCalls, CredentialsFollowARedirectOnlyWithinTheirHost) {
    const StubServer other(Echo);
    EXPECT_EQ(PostRedirected("/next", "307").body, "POST|next|password|token");
    // A 302 turns the POST into a GET without a body, and the token stays behind. A 307 would have
    // to repeat the password to the other server, so it is refused as a whole.
    EXPECT_EQ(PostRedirected(other.Url("next"), "302").body, "GET|next||");
    EXPECT_EQ(PostRedirected(other.Url("next"), "307").failure, Failure::Refused);
}

TEST_F(HttpCalls, TheRealClientAnswersByPollingAndKeepsCredentialsOffPlainHttp) {
    Http http({.headless = false});
    std::vector<std::string> answers;
    const auto note = [&](const HttpResponse& response) { answers.push_back(response.body + response.error); };
    http.Send({.url = "http://example.invalid/", .confidential = true}, note);
    http.Send({.url = "http://example.invalid/", .headers{{"authorization", "token"}}}, note);
    // Sends from inside a callback. The new request must count before IsIdle() is asked again, or
    // the loop below would end without its answer.
    http.Send(HttpRequest::Get(server_.Url("first")), [&](const auto&) { http.Send({.url = server_.Url("a")}, note); });
    for (; !http.IsIdle(); std::this_thread::yield()) http.Poll();

    const auto refused = testing::HasSubstr("HTTPS only");
    EXPECT_THAT(answers, testing::ElementsAre(refused, refused, "GET|a||"));
}

TEST_F(HttpCalls, ASilentServerRunsIntoTheTimeLimitOfTheVirtualClock) {
    // Listens but never accepts: the system completes the connection, and the client waits for a
    // reply that does not come.
    const Descriptor silent(socket(AF_INET, SOCK_STREAM, 0));
    ASSERT_GE(*silent, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr{htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(*silent, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(*silent, 1);
    getsockname(*silent, reinterpret_cast<sockaddr*>(&address), &size);

    Http http({.headless = true, .patience = std::chrono::milliseconds{10}});
    std::vector<Failure> answers;
    http.Send({.url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port)), .timeLimit = std::chrono::hours{2}},
              [&](const HttpResponse& response) { answers.push_back(response.failure); });
    // The limit is two hours and each turn adds one: no answer after the first, one after the
    // second, and still one after the third.
    for (const size_t expected : {0, 1, 1}) {
        dynamic_cast<VirtualClock&>(Clock::Get()).Advance(std::chrono::hours{1});
        http.Poll();
        ASSERT_EQ(answers.size(), expected);
    }
    EXPECT_EQ(answers[0], Failure::TimedOut);
}

}  // namespace
}  // namespace lark::platform
