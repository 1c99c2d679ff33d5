#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "profile/date_time.h"

namespace lark {

/// Which clock a stored file time counts on.
enum class FileTimeClock { Local, Utc };

/// A date-time stored as a JSON record of one file time: {"value": 100-NS UNITS SINCE 1601-01-01}. Every holder is
/// made from, and gives back, a time of the device's local clock.
template <FileTimeClock kClock>
struct FileTimeRecord {
    static FileTimeRecord From(DateTime local);
    /// None for a text that is no such record, or a value that is no date.
    static std::optional<FileTimeRecord> Parse(const std::string& json);
    std::string ToJson() const;
    DateTime ToLocal() const;

    int64_t value = 0;
};

/// On the local clock.
using EncryptedJsonDateTime = FileTimeRecord<FileTimeClock::Local>;
/// In UTC.
using JsonDateTime = FileTimeRecord<FileTimeClock::Utc>;

}  // namespace lark
