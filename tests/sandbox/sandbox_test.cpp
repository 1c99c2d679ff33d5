/*
 * Runs the sandbox as a real server inside the test process and checks over HTTP what it stores,
 * refuses and breaks on request. Events are posted to one URL and read back from the same URL with
 * a GET, while fault rules go to a control URL. Some tests also stop the sandbox and start another
 * on the same data directory, to see what survives on disk.
 */
#include "sandbox/sandbox.h"

#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/analytics.h"
#include "platform/clock.h"
#include "platform/data_directory.h"
#include "support/fetch.h"

namespace lark::sandbox {
namespace {

using nlohmann::json;
using platform::Analytics;
using platform::HttpRequest;
using platform::HttpResponse;

class SandboxCalls : public testing::Test {
protected:
    std::string EventsUrl() const { return sandbox_->address() + "/analytics/events"; }
    json Events() const { return json::parse(Fetch(HttpRequest::Get(EventsUrl())).body); }
    HttpRequest Report(const char* name) const {
        return HttpRequest::PostJson(EventsUrl(), json{{"name", name}, {"parameters", json::object()}}.dump());
    }
    // `ASSERT_TRUE` returns from this helper alone: when a rule is refused the test is marked as
    // failed, but its body runs on.
    void AddFault(const char* rule) const {
        ASSERT_TRUE(Fetch(HttpRequest::PostJson(sandbox_->address() + "/control/faults", rule)).Ok());
    }

    // Declared before the sandbox, so that it is constructed first and destroyed last.
    platform::Host host_{{.headless = true}};
    std::unique_ptr<Sandbox> sandbox_ = Sandbox::StartUnlessNamed();
};

TEST_F(SandboxCalls, EventsArriveInOrderWithTheirTypesAndOutlastARestart) {
    // The byte 0xFF can't occur in UTF-8, so the text is expected back with U+FFFD in its place.
    Analytics::Get().Custom("", {{"Room_id:", "it's \xFF"}});
    Analytics::Get().LevelFail(7, {{"shuffle", 2}, {"seconds_elapsed", 1.5f}});
    EXPECT_EQ(Sandbox::StartUnlessNamed(), nullptr);
    // The old sandbox has to go first: plain assignment would construct the new one on the same
    // directory while the old one still ran.
    sandbox_.reset();
    sandbox_ = std::make_unique<Sandbox>(platform::DataDirectory::Get().path(), 0, false);

    const json events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["parameters"]["Room_id:"], "it's \uFFFD");
    EXPECT_FALSE(events[0].contains("level"));
    EXPECT_EQ(events[1]["name"], "level_fail");
    EXPECT_EQ(events[1]["level"], 7);
    // `json` keeps its keys sorted, hence "seconds_elapsed" before "shuffle", and 1.5 is exact as
    // a float, so it prints without a tail.
    EXPECT_EQ(events[1]["parameters"].dump(), R"({"seconds_elapsed":1.5,"shuffle":2})");
}

TEST_F(SandboxCalls, ADamagedDatabaseIsSetAsideAndAnEmptyOneServes) {
    const std::filesystem::path directory = platform::DataDirectory::Get().path();
    // The header, then a page that only a reader of the whole file would notice.
    for (const auto& [offset, aside] : {std::pair{0, "sandbox.db.damaged-1"}, {4096, "sandbox.db.damaged-2"}}) {
        ASSERT_TRUE(Fetch(Report("before")).Ok());
        sandbox_.reset();
        // A default `fstream` opens for reading and writing and doesn't truncate, so just 200
        // bytes change. The temporary closes the file at the end of the statement, before the next
        // sandbox opens it.
        std::fstream(directory / "sandbox.db").seekp(offset) << std::string(200, 'x');
        sandbox_ = std::make_unique<Sandbox>(directory, 0, false);

        EXPECT_EQ(Events(), json::array());
        EXPECT_TRUE(std::filesystem::exists(directory / aside));
    }
}

TEST_F(SandboxCalls, BadCallsAndATakenPortAreRefused) {
    // The last body opens 100,000 nested arrays, which could exhaust the stack of a reader that
    // recursed at each bracket.
    for (const std::string& body : {std::string("{"), std::string(R"({"name": 1, "parameters": {}})"), std::string(),
                                    std::string(100'000, '[')}) {
        EXPECT_EQ(Fetch(HttpRequest::PostJson(EventsUrl(), body)).status, 400);
    }
    EXPECT_TRUE(Events().empty());
    const int port = std::stoi(platform::Origin::Of(sandbox_->address())->port);
    EXPECT_THROW(Sandbox("unused", port, false), std::runtime_error);
}

TEST_F(SandboxCalls, OnlyTheChosenCallFailsOrIsGarbled) {
    AddFault(R"({"path": "/analytics/", "mode": "fail", "status": 401, "contains": "chosen", "skip": 1})");
    std::vector<int> statuses;
    for (const char* name : {"chosen", "other", "chosen", "chosen"}) statuses.push_back(Fetch(Report(name)).status);
    // The first "chosen" is used up by "skip", "other" doesn't match, the second "chosen" fails,
    // and by the third the rule is spent.
    EXPECT_THAT(statuses, testing::ElementsAre(200, 200, 401, 200));

    AddFault(R"({"path": "/analytics/", "mode": "garble"})");
    EXPECT_FALSE(json::accept(Fetch(Report("garbled")).body));
    // The three calls answered with 200 and the garbled one were stored; the one answered with 401
    // wasn't.
    EXPECT_EQ(Events().size(), 4u);
}

TEST_F(SandboxCalls, StalledCallsTimeOutOnTheVirtualClockAndFreeTheirThreads) {
    constexpr int kMoreThanItsThreads = 12;
    // The count of -1 keeps the rule in force for every round, and "contains" keeps it off the GET
    // that `Events` makes.
    AddFault(R"({"path": "/analytics/", "mode": "stall", "contains": "stalled", "count": -1})");
    for (int i = 0; i < kMoreThanItsThreads; ++i) {
        std::optional<HttpResponse::Failure> failure;
        platform::Http::Get().Send(Report("stalled"), [&](const HttpResponse& answer) { failure = answer.failure; });
        // Shows that the sandbox still answers others during the stall. It also polls the host, so
        // a premature failure would be seen on the next line.
        ASSERT_TRUE(Events().empty());
        EXPECT_FALSE(failure);
        dynamic_cast<platform::VirtualClock&>(platform::Clock::Get()).Advance(HttpRequest().timeLimit);
        platform::Host::Poll();
        ASSERT_EQ(failure, HttpResponse::Failure::TimedOut);
    }
    // Left unanswered on purpose, so that the fixture's teardown has to stop a sandbox that is
    // holding a call.
    platform::Http::Get().Send(Report("stalled, and still so when the sandbox stops"));
}

}  // namespace
}  // namespace lark::sandbox
