/*
 * Elapsed time comes from the steady clock and UTC from the system clock.
 */
#include "platform/clock.h"

#include <ctime>

namespace lark::platform {

Clock::Duration SystemClock::Elapsed() const {
    return std::chrono::steady_clock::now() - start_;
}

Clock::UtcTime SystemClock::UtcNow() const {
    return std::chrono::floor<UtcTime::duration>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC, with daylight saving included: 7200 for a zone two hours ahead.
    return std::chrono::seconds{local.tm_gmtoff};
}

}  // namespace lark::platform
