#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "profile/date_time.h"

namespace lark {

std::string SntpRequest();
/// When the reply was sent. Empty unless it is a whole reply from a server that knows the time.
std::optional<std::chrono::sys_time<TimeSpan>> ParseSntpReply(std::string_view bytes);

/// Takes exactly the form "Sun, 06 Nov 1994 08:49:37 GMT".
std::optional<std::chrono::sys_time<TimeSpan>> ParseHttpDate(const std::string& text);
/// The same, where a text of another form is an error that quotes it.
std::chrono::sys_time<TimeSpan> ReadHttpDate(const std::string& text);

}  // namespace lark
