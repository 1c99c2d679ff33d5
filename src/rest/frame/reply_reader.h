#pragma once

#include <functional>

#include "platform/device.h"
#include "platform/log.h"
#include "rest/records/common_records.h"

namespace lark::Pelmo {

/// A line for development builds only.
template <class... Args>
void DebugLog(fmt::format_string<Args...> format, Args&&... args) {
    if (platform::Device::IsDevelopmentBuild()) Log::Info(format, std::forward<Args>(args)...);
}

/// Where a reader puts the error of a reply: an error record's `error`, and its `message` if it has one.
struct ErrorTarget {
    ErrorTarget() = default;
    template <class Record>
    ErrorTarget(Record* record) : error(&record->error) {  // NOLINT(google-explicit-constructor)
        if constexpr (requires { record->message; }) message = &record->message;
    }

    std::string* error = nullptr;
    std::string* message = nullptr;
};

/// Tells a good reply from an error reply and from one that cannot be read, and logs the last two.
struct ReplyReader {
    /// Calls `take` unless the reply is an error or no JSON object. It may throw `JsonError` to call the reply
    /// unreadable, so it should change nothing before it has read all. True when the reply was taken.
    bool Accept(std::string_view json, const std::function<void(const JsonTree&)>& take) const;

    std::string_view name;
    std::string_view errorLabel = name;
    ErrorTarget error;  ///< Gets the reply's error, and is empty after a good one.
    bool logsReply = false;
    /// Names the reply in that log, where the handler goes by another name than its failures.
    std::string_view replyLabel = name;
    /// Of an error reply, in place of its code.
    bool logsMessage = false;
    /// When set, only a reply that holds it anywhere is taken, whatever else it says; one without it is read for an
    /// error alone, and counts as good without one.
    std::string_view marker;
    bool logsException = true;
};

}  // namespace lark::Pelmo
