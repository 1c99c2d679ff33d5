#pragma once

#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/url.h"

namespace lark::sandbox {

using Json = nlohmann::ordered_json;

struct Request {
    /// From the path, the query or a form. A missing one is refused with status 400.
    const std::string& Parameter(const std::string& name) const;
    std::string Parameter(const std::string& name, std::string_view fallback) const;
    /// By its name in lower case. Empty when missing.
    std::string Header(const std::string& name) const;
    /// Whatever JSON error a handler meets, here or later, is answered with status 400.
    Json JsonBody() const;

    std::string method;
    std::string path;  ///< As it was sent: still percent-encoded, without the query.
    std::map<std::string, std::string> parameters;
    std::map<std::string, std::string> headers;
    std::string body;
};

struct Response {
    static Response Of(const Json& json, int status = 200);
    /// {"error": message}
    static Response Error(int status, std::string_view message);

    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    platform::Fields headers;
    bool stalls = false;  ///< The headers are sent, and then nothing until the caller gives up.
};

/// Thrown by a handler, it undoes the call's writes and answers with an error.
struct Refusal {
    int status;
    std::string message;
};

}  // namespace lark::sandbox
