/*
 * Reads values out of server replies and turns JSON back into text, with a fallback for most
 * unusable input.
 */
#include "platform/json_reply.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

namespace lark::platform {

using Json = nlohmann::json;

Json ParseReply(std::string_view text) {
    constexpr int kMaxDepth = 32;
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep |= depth > kMaxDepth;
        return !tooDeep;
    };
    Json reply = Json::parse(text, watchDepth, /*allow_exceptions=*/false);
    // Dropping the deep parts can still leave an outer object, so the flag is tested too.
    // Malformed text gives a discarded value, which is no object.
    return reply.is_object() && !tooDeep ? reply : Json();
}

std::string TextAt(const Json& object, const char* member) {
    const auto found = object.find(member);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

int IntOf(const Json& number) {
    using Limits = std::numeric_limits<int>;
    // Clamped as a `double`, because casting one outside the range of `int` is undefined: 1e12
    // becomes 2147483647.
    return static_cast<int>(std::clamp<double>(number.get<double>(), Limits::min(), Limits::max()));
}

std::string JsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace lark::platform
