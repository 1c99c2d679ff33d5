#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace lark {

std::string SntpRequest();
/// When the reply was sent. Empty unless it is a whole reply from a server that knows the time.
std::optional<platform::Clock::UtcTime> ParseSntpReply(std::string_view bytes);

/// Takes exactly the form "Sun, 06 Nov 1994 08:49:37 GMT".
std::optional<platform::Clock::UtcTime> ParseHttpDate(const std::string& text);

}  // namespace lark
