/*
 * Converts between device-local times and JSON records that count file time on the local clock or
 * in UTC. Times go through From and ToJson on the way out, and through Parse and ToLocal on the
 * way back.
 */
#include "profile/time/json_date_time.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace lark {
namespace {

/// 1601-01-01, where file times begin.
constexpr DateTime kFileTimeEpoch{504'911'232'000'000'000};

}  // namespace

template <FileTimeClock kClock>
FileTimeRecord<kClock> FileTimeRecord<kClock>::From(DateTime local) {
    return {((kClock == FileTimeClock::Utc ? local.ToUtc() : local) - kFileTimeEpoch).count()};
}

template <FileTimeClock kClock>
std::optional<FileTimeRecord<kClock>> FileTimeRecord<kClock>::Parse(const std::string& json) {
    // With exceptions off, broken text gives a discarded value, which is not an object and so ends
    // as none.
    const auto record = nlohmann::json::parse(json, nullptr, false);
    if (!record.is_object()) return std::nullopt;
    const auto value = record.find("value");
    if (value == record.end() || !value->is_number_integer()) return std::nullopt;
    const int64_t ticks = value->get<int64_t>();
    // The first test must precede the addition, which could otherwise overflow int64_t.
    if (ticks > INT64_MAX - kFileTimeEpoch.ticks || !DateTime::FromTicks(kFileTimeEpoch.ticks + ticks)) {
        return std::nullopt;
    }
    return FileTimeRecord{ticks};
}

template <FileTimeClock kClock>
std::string FileTimeRecord<kClock>::ToJson() const {
    return fmt::format(R"({{"value":{}}})", value);
}

template <FileTimeClock kClock>
DateTime FileTimeRecord<kClock>::ToLocal() const {
    const DateTime time = kFileTimeEpoch + TimeSpan(value);
    return kClock == FileTimeClock::Utc ? time.ToLocal() : time;
}

// The member bodies are visible only here, so other files can link just these two clocks.
template struct FileTimeRecord<FileTimeClock::Local>;
template struct FileTimeRecord<FileTimeClock::Utc>;

}  // namespace lark
