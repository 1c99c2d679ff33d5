/*
 * Adds the device's UTC offset to the platform clock's time and returns it since the epoch as
 * seconds, days or milliseconds.
 */
#include "app/utils/device.h"

#include <chrono>

#include "platform/clock.h"

namespace lark::CUtils {

namespace {

template <class Unit>
double LocalTimeIn() {
    const platform::Clock& clock = platform::Clock::Get();
    const auto local = clock.UtcNow().time_since_epoch() + clock.UtcOffset();
    // A double keeps the fraction: noon on 2 January 1970 is 1.5 days.
    return std::chrono::duration<double, Unit>(local).count();
}

}  // namespace

double GetCurrentTime() {
    return LocalTimeIn<std::ratio<1>>();
}

double GetCurrentTimeInDays() {
    return LocalTimeIn<std::ratio<86'400>>();
}

double GetCurrentTimeInMills() {
    return LocalTimeIn<std::milli>();
}

}  // namespace lark::CUtils
