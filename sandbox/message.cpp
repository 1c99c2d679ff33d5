#include "sandbox/message.h"

#include <nlohmann/json.hpp>

namespace lark::sandbox {

const std::string& Request::Parameter(const std::string& name) const {
    const auto found = parameters.find(name);
    if (found == parameters.end()) throw Refusal{400, "Missing parameter: " + name};
    return found->second;
}

std::string Request::Parameter(const std::string& name, std::string_view fallback) const {
    return parameters.contains(name) ? parameters.at(name) : std::string(fallback);
}

std::string Request::Header(const std::string& name) const {
    return headers.contains(name) ? headers.at(name) : "";
}

Json Request::JsonBody() const {
    // Copying and writing JSON recurse, so a deep enough body would overflow the stack.
    constexpr int kMaxDepth = 64;
    return Json::parse(body, [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) throw Refusal{400, "The body is nested too deeply"};
        return true;
    });
}

Response Response::Of(const Json& json, int status) {
    return {.status = status, .body = json.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Response Response::Error(int status, std::string_view message) {
    return Of({{"error", message}}, status);
}

}  // namespace lark::sandbox
