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

/// A line for development builds only, of a format whose "{0}" stands for `value`.
inline void DebugLine(std::string_view format, std::string_view value) {
    if (platform::Device::IsDevelopmentBuild()) Log::Info("{}", fmt::vformat(format, fmt::make_format_args(value)));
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

    /// Logged with the failure of a reply that cannot be read after it, unless empty.
    std::string_view exception;
    /// Logged in a development build for an error reply, with its error for "{0}".
    std::string_view refusal;
    ErrorTarget error;  ///< Gets the reply's error, and is empty after a good one.
    /// Logged in a development build with every reply for "{0}", unless empty.
    std::string_view reply;
    /// Of an error reply, in place of its code.
    bool logsMessage = false;
    /// A reply whose error is empty is good whatever its message says.
    bool errorAlone = false;
    /// A reply that is not an object, such as a list, is read as one without members rather than refused.
    bool anyShape = false;
    /// A text that only a good reply holds.
    std::string_view marker;
    /// When given, says whether the reply could not be read.
    bool* unreadable = nullptr;
};

}  // namespace lark::Pelmo
