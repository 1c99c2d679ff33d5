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

/// Reads a reply as the back end's endpoints are read: one that holds the marker is handed to `take`; any other is read
/// for its error. A reply that cannot be read is logged, and counts as one without an error.
struct ReplyReader {
    /// True when the reply has no error, so that its text is to be kept. `take` may throw `JsonError`.
    bool Accept(std::string_view json, const std::function<void(const JsonTree&)>& take) const;

    std::string_view name;
    std::string_view errorLabel = name;
    ErrorTarget error;  ///< Gets the reply's error, and is empty after a good one.
    bool logsReply = false;
    /// Names the reply in that log, where the handler goes by another name than its failures.
    std::string_view replyLabel = name;
    /// Of an error reply, in place of its code.
    bool logsMessage = false;
    /// A text that only a good reply holds.
    std::string_view marker;
    bool logsException = true;
    /// When given, says whether the reply could not be read.
    bool* unreadable = nullptr;
};

}  // namespace lark::Pelmo
