#pragma once

#include <functional>
#include <optional>

#include "platform/clock.h"
#include "platform/url.h"
#include "profile/date_time.h"

namespace lark {

/// The time by a clock that the player cannot set: that of the SNTP server in the setting "time.server"
/// (HOST or HOST:PORT; a public pool by default) or, failing that, the date of the web page in "time.page" (a public
/// one by default). A setting that is empty is not asked. Nothing here waits for the network: the query runs on a
/// worker, and waits 5 s at most.
class NetworkTime {
public:
    /// In the profile's ticks, to keep all that the server gives.
    using UtcTime = std::chrono::sys_time<TimeSpan>;

    /// Asks in the background, unless the time is known or is being asked for.
    static void Start();
    static bool IsPending();

    /// The instant first obtained, unchanged for the rest of the run.
    static std::optional<UtcTime> Answer();
    /// The answer is the date of the web page, the server having failed.
    static bool IsWebDate();
    /// That instant moved on to the present. Without one: the device's clock, and the network is asked again.
    static UtcTime Now();

    /// Asks the web page alone, with those headers only, and keeps nothing. `done` is called once, at once when no
    /// page is set, with the page's "date" header as it came (empty without one), whatever its status. The status is 0
    /// after a network error.
    static void FetchWebDate(std::function<void(const std::string& date, int status)> done,
                             platform::Fields headers = {});

    /// Forgets everything, as a new run would.
    static void Reset();
};

}  // namespace lark
