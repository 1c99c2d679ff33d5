/*
 * Follows timers across runs, missed periods, day changes and a network time that comes late. A
 * timer keeps its last tick in the store under its name, so destroying it, moving the virtual
 * clock and creating it again plays a player's absence. While the network is being asked, starts
 * and stops wait, and they take effect once the answer or its failure is in. Stored ticks are
 * counts of 100 ns since 1601, which is why the expected numbers are so long. The last tests cover
 * the scene components that give today's date and time as text.
 */
#include "profile/time/real_timer.h"

#include <gmock/gmock.h>

#include "platform/log.h"
#include "platform/settings.h"
#include "platform/store.h"
#include "profile/network_time.h"
#include "profile/time/online_time_manager.h"
#include "profile/time/time_manager.h"
#include "profile/time/timer_manager.h"
#include "support/profile_fixture.h"
#include "support/stub_server.h"

namespace lark::RealTimerSystem {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// The clock starts on Wednesday, 10 March 2027, at noon UTC.
class RealTimer : public ProfileFixture {
protected:
    /// As a new run would.
    void Start(TimerType type) {
        // Replaces the timer by one of the same name, which picks up the stored tick. The callback
        // is added before the start, because StartTimer itself reports the periods that were
        // missed.
        ticks_.clear();
        timer_.emplace("gift", 60, type);
        timer_->OnTick.Add([this](int count) { ticks_.push_back(count); });
        timer_->StartTimer();
    }

    // The old timer goes first, so it cannot tick while the time passes. A negative absence sets
    // the clock back.
    void RestartAfter(std::chrono::nanoseconds absence, TimerType type) {
        timer_.reset();
        Pass(absence);
        Start(type);
    }

    std::optional<Timer> timer_;
    std::vector<int> ticks_;
};

TEST_F(RealTimer, ReportsMissedPeriodsAndKeepsItsPhase) {
    clock().SetUtcOffset(3h);
    Start(TimerType::Time);
    // Noon in UTC: the offset of three hours does not enter the stored tick.
    EXPECT_EQ(platform::Store::Get().GetString("tictactoe_gift"), R"({"value":134491536000000000})");
    // 150 s hold two whole periods of 60 s, reported as one tick with count 2, and 30 s of the
    // third. The next tick therefore comes 30 s after the restart and not 60 s.
    RestartAfter(150s, TimerType::Time);
    EXPECT_EQ(timer_->TimeToNextTick(), 30s);
    Pass(29s);
    EXPECT_THAT(ticks_, ElementsAre(2));
    Pass(1s);
    Pass(59s);
    EXPECT_THAT(ticks_, ElementsAre(2, 1));
}

// What was counted before a stop belongs to the start before it: fresh, the timer waits a whole period; resumed 40 s
// after its last tick, the 20 s that are left.
TEST_F(RealTimer, ARestartCountsFromItsOwnStart) {
    for (const auto& [fresh, left] : {std::pair(true, 60s), std::pair(false, 20s)}) {
        // Removes what the case before stored, or this one would start by reporting missed
        // periods.
        platform::Store::Get().DeleteKey("tictactoe_gift");
        Start(TimerType::Time);
        Pass(40s);
        timer_->StopTimer();
        timer_->StartTimer(fresh);
        ticks_.clear();
        EXPECT_EQ(timer_->TimeToNextTick(), left) << fresh;
        Pass(left - 1s);
        EXPECT_THAT(ticks_, ElementsAre()) << fresh;
        Pass(1s);
        RunFrames(2);
        EXPECT_THAT(ticks_, ElementsAre(1)) << fresh;
    }
}

// A timer of a millisecond, away for 30 days, missed more periods than a count holds.
TEST_F(RealTimer, MorePeriodsMissedThanACountHoldsAreReportedAsTheMost) {
    std::optional<Timer> fast(std::in_place, "fast", 0.001f, TimerType::Time);
    fast->StartTimer();
    fast.reset();
    // 30 days are 2,592,000,000 milliseconds, more than the 2,147,483,647 that an int holds.
    Pass(30 * 24h);
    std::vector<int> ticks;
    fast.emplace("fast", 0.001f, TimerType::Time);
    fast->OnTick.Add([&](int count) { ticks.push_back(count); });
    fast->StartTimer();
    EXPECT_THAT(ticks, ElementsAre(2'000'000'000));
}

TEST_F(RealTimer, DayTimersTickOnceOnEachNewDayOfTheirKind) {
    Start(TimerType::Daily);
    // Still the same day, at 23:00.
    RestartAfter(11h, TimerType::Daily);
    EXPECT_THAT(ticks_, ElementsAre());
    // March has 31 days, so this is 10 April: another day with the same number.
    RestartAfter(31 * 24h, TimerType::Daily);
    EXPECT_THAT(ticks_, ElementsAre()) << "only the day of the month is compared";
    RunFrames(3);
    Pass(1s);
    EXPECT_THAT(ticks_, ElementsAre()) << "nor at the first steps after the start";
    // 11 April, shortly after 23:00. The hour that follows crosses into the 12th while the timer
    // runs.
    RestartAfter(24h, TimerType::Daily);
    EXPECT_THAT(ticks_, ElementsAre(1));
    Pass(1h);
    RunFrames(3);
    EXPECT_THAT(ticks_, ElementsAre(1, 1)) << "at midnight";

    // Leads to Saturday, 17 April, at 23:00. Monday begins 25 hours later, less the second that
    // passed above, which the rounding absorbs.
    RestartAfter(6 * 24h - 1h, TimerType::Weekday);
    EXPECT_THAT(ticks_, ElementsAre()) << "a Saturday";
    EXPECT_EQ(std::chrono::round<std::chrono::hours>(timer_->TimeToNextTick()), 25h) << "to Monday";
    Pass(1h);
    RunFrames(3);
    EXPECT_EQ(std::chrono::round<std::chrono::hours>(timer_->TimeToNextTick()), 24h) << "it counts down";
    // Sunday at 23:00, a day on which a weekend timer ticks.
    RestartAfter(23h, TimerType::Weekend);
    EXPECT_THAT(ticks_, ElementsAre(1));
}

// The device clock set back a month, to the same day of February: the stored tick lies ahead, and the timer still
// ticks at the coming midnight.
TEST_F(RealTimer, ADayTimerWhoseTickLiesAMonthAheadTicksAtTheComingMidnight) {
    Start(TimerType::Daily);
    // February 2027 has 28 days, so this is 10 February at noon, twelve hours before midnight.
    RestartAfter(-28 * 24h, TimerType::Daily);
    EXPECT_THAT(ticks_, ElementsAre());
    EXPECT_EQ(std::chrono::round<std::chrono::hours>(timer_->TimeToNextTick()), 12h);
}

// The device says 2027 and the web page 2030; the page's answer comes a few frames later.
TEST_F(RealTimer, ATimerStartedWhileTheNetworkIsAskedWaitsForTheAnswer) {
    const StubServer web([](const sandbox::Request&) -> sandbox::Response {
        return {.status = 200, .headers{{"Date", "Tue, 01 Jan 2030 00:00:00 GMT"}}};
    });
    platform::Settings::Get().Set("time.page", web.Url());
    // Drops any earlier answer, so that the start on the next line really asks.
    NetworkTime::Reset();
    NetworkTime::Start();
    Start(TimerType::Time);
    EXPECT_FALSE(timer_->IsTicking());
    ASSERT_TRUE(RunUntil([&] { return timer_->IsTicking(); }));
    EXPECT_EQ(TimerManager::GetNetworkTime().ToUtc().ToString(), "01/01/2030 00:00:00");
    // The first tick is stored in the page's time and not in the device's, which is almost three
    // years behind.
    EXPECT_EQ(platform::Store::Get().GetString("tictactoe_gift"), R"({"value":135379296000000000})");

    Pass(1h);
    Timer later("later", 60, TimerType::Time);
    later.StartTimer();
    const auto stored = PrefsDateTime::Parse(platform::Store::Get().GetString("tictactoe_later"));
    ASSERT_TRUE(stored);
    // Rounded to minutes, because the frames that ran while waiting may add a little.
    EXPECT_EQ(std::chrono::round<std::chrono::minutes>(TimeSpan(stored->value - 135379296000000000)), 1h)
        << "the page's date, moved on by the hour since it came";
}

// What a start and a stop do, they do in their order once the answer has come: the first start still reports the
// two periods missed before the page's date.
TEST_F(RealTimer, StartsAndStopsMadeWhileTheNetworkIsAskedHappenInTheirOrder) {
    const StubServer web([](const sandbox::Request&) -> sandbox::Response {
        return {.status = 200, .headers{{"Date", "Tue, 01 Jan 2030 00:00:00 GMT"}}};
    });
    platform::Settings::Get().Set("time.page", web.Url());
    struct Case {
        std::function<void(Timer&)> calls;
        bool ticking;
        TimeSpan toNextTick;
    };
    // The first start leaves 30 s to go. A stop keeps them, a stop with a fresh start begins a
    // whole period, and a fresh start without a stop changes nothing, as the timer is already
    // running.
    const Case cases[] = {
        {[](Timer& t) { t.StopTimer(); }, false, 30s},
        {[](Timer& t) { t.StopTimer(), t.StartTimer(true); }, true, 60s},
        {[](Timer& t) { t.StartTimer(true); }, true, 30s},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // 150 s before the page's date, which makes two missed periods and 30 s.
        platform::Store::Get().SetString("tictactoe_gift", R"({"value":135379294500000000})");
        NetworkTime::Reset();
        NetworkTime::Start();
        Start(TimerType::Time);
        cases[i].calls(*timer_);
        ASSERT_TRUE(RunUntil([] { return !TimerManager::IsAsking(); })) << i;
        RunFrames(2);
        EXPECT_THAT(ticks_, ElementsAre(2)) << i;
        EXPECT_EQ(timer_->IsTicking(), cases[i].ticking) << i;
        EXPECT_EQ(std::chrono::round<std::chrono::seconds>(timer_->TimeToNextTick()), cases[i].toNextTick) << i;
    }
}

// Without an answer each start asks again, and the starts that waited do not wait for one another.
TEST_F(RealTimer, TimersThatWaitedForAFailedQueryStartTogether) {
    const StubServer web([](const sandbox::Request&) -> sandbox::Response { return {.status = 503}; });
    platform::Settings::Get().Set("time.page", web.Url());
    NetworkTime::Reset();
    NetworkTime::Start();
    Start(TimerType::Time);
    Timer other("other", 60, TimerType::Time);
    other.StartTimer();
    ASSERT_TRUE(RunUntil([&] { return timer_->IsTicking(); }));
    // Looked at as soon as the first timer ticks, with no frame between. Had the second waited for
    // the query that the first one's start sets off, it would not be ticking yet.
    EXPECT_TRUE(other.IsTicking());
    EXPECT_TRUE(TimerManager::IsAsking());
}

TEST_F(RealTimer, AStoredTickThatDoesNotParseCountsAsNone) {
    // Empty, not an object, cut short, a value of the wrong type, and a number too large for a
    // date. In each case the timer starts as if new, with a whole period ahead.
    for (const char* stored : {"", "7", "{", R"({"value":"x"})", R"({"value":9223372036854775807})"}) {
        platform::Store::Get().SetString("tictactoe_gift", stored);
        Start(TimerType::Time);
        EXPECT_THAT(ticks_, ElementsAre()) << stored;
        EXPECT_EQ(timer_->TimeToNextTick(), 60s) << stored;
    }
}

TEST_F(RealTimer, DateHoldersCountFileTimesOnTheirOwnClock) {
    clock().SetUtcOffset(2h);
    const DateTime local = DateTime::Now();
    const JsonDateTime utc = JsonDateTime::From(local);
    const EncryptedJsonDateTime onDevice = EncryptedJsonDateTime::From(local);
    // One holder counts in UTC and the other in local time, so the same moment differs by the
    // offset of two hours.
    EXPECT_EQ(onDevice.value - utc.value, TimeSpan(2h).count());
    // Wednesday, 10 March 2027, at noon UTC.
    EXPECT_EQ(utc.value, 134'491'536'000'000'000);
    for (const int64_t value : {utc.value, onDevice.value}) {
        const auto utcRead = JsonDateTime::Parse(JsonDateTime{value}.ToJson());
        const auto localRead = EncryptedJsonDateTime::Parse(EncryptedJsonDateTime{value}.ToJson());
        ASSERT_TRUE(utcRead && localRead);
        EXPECT_EQ(utcRead->value, value);
        EXPECT_EQ(localRead->value, value);
    }
    EXPECT_EQ(JsonDateTime{utc.value}.ToLocal(), local);
    EXPECT_EQ(EncryptedJsonDateTime{onDevice.value}.ToLocal(), local);
}

TEST_F(RealTimer, TheDateHelpersReadLocalTime) {
    RegisterTypes<TimeManager, OnlineTimeManager>();
    // Noon in UTC becomes one o'clock in the morning of 11 March, so a helper that read UTC would
    // give the wrong day as well as the wrong hour.
    clock().SetUtcOffset(13h);
    // The second load must not leave two managers behind.
    for (int scenes = 0; scenes < 2; ++scenes) {
        LoadScene(R"(<Object name="Today"><OnlineTimeManager/></Object><Object name="Clock"><TimeManager/></Object>)");
        RunFrames(2);
    }
    EXPECT_EQ(Scenes::FindAll<TimeManager>().size(), 1);
    // Day, month and year in one number, while OnlyDate below puts the month first.
    EXPECT_EQ(TimeManager::sharedInstance->getCurrentDateNow(), 11032027);
    EXPECT_EQ(TimeManager::sharedInstance->getCurrentTimeNow(), "01:00:00");
    EXPECT_EQ(TimeManager::sharedInstance->currentTime(), "01:00:00");
    EXPECT_EQ(OnlineTimeManager::OnlyDate, "03/11/2027");
}

// Only a request that failed falls back on the device's date: a page that answered in some other way than 200 still
// gives its own.
TEST_F(RealTimer, TodayFromTheWebComesFromTheDeviceOnlyWhenTheRequestFails) {
    RegisterTypes<OnlineTimeManager>();
    std::atomic<int> status = 0;
    const StubServer web([&](const sandbox::Request&) -> sandbox::Response {
        return {.status = status, .headers{{"Date", "Tue, 01 Jan 2030 00:00:00 GMT"}}};
    });
    platform::Settings::Get().Set("time.page", web.Url());
    // 404 counts as a failed request and gives the device's date; 203 and 304 give the page's.
    for (const auto& [answer, today] :
         {std::pair(404, "03/10/2027"), std::pair(203, "01/01/2030"), std::pair(304, "01/01/2030")}) {
        status = answer;
        // The date outlives its scene. Emptied, it shows when the new answer has arrived.
        OnlineTimeManager::OnlyDate.clear();
        LoadScene(R"(<Object name="Today"><OnlineTimeManager/></Object>)");
        ASSERT_TRUE(RunUntil([] { return !OnlineTimeManager::OnlyDate.empty(); })) << answer;
        EXPECT_EQ(OnlineTimeManager::OnlyDate, today) << answer;
    }
}

TEST_F(RealTimer, TodayFromTheWebKeepsItsLastDateWhenThePageGivesOneThatDoesNotRead) {
    RegisterTypes<OnlineTimeManager>();
    std::string date;
    std::atomic<int> asked = 0;
    std::atomic<int> headers = 0;
    const StubServer web([&](const sandbox::Request& request) -> sandbox::Response {
        // Counts requests that carry either header; none should.
        headers += !request.Header("user-agent").empty() || !request.Header("cache-control").empty();
        ++asked;
        return {.status = 200, .headers{{"Date", date}}};
    });
    platform::Settings::Get().Set("time.page", web.Url());
    std::vector<std::string> errors;
    const Log::Subscription listener([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    for (const char* next : {"Tue, 01 Jan 2030 00:00:00 GMT", "soon"}) {
        date = next;
        const int before = asked;
        LoadScene(R"(<Object name="Today"><OnlineTimeManager/></Object>)");
        // The second answer leaves the date as it was, so the text cannot show that it came. The
        // test waits for the request to reach the server and then gives the reply a few frames to
        // be handled.
        ASSERT_TRUE(RunUntil([&] { return asked > before; }));
        RunFrames(5);
        EXPECT_EQ(OnlineTimeManager::OnlyDate, "01/01/2030") << next;
    }
    EXPECT_EQ(headers, 0) << "a plain request";
    // Just one error: the good date logs none.
    EXPECT_THAT(errors, ElementsAre(R"("soon" is not a date of the form "ddd, dd MMM yyyy HH:mm:ss 'GMT'")"));
}

}  // namespace
}  // namespace lark::RealTimerSystem
