#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/url.h"

namespace lark::platform {

struct HttpRequest {
    static HttpRequest Get(std::string url);
    static HttpRequest PostForm(std::string url, const Fields& fields);
    static HttpRequest PostJson(std::string url, std::string json);

    /// Whether it is `confidential`, or has an "Authorization" or "Cookie" header. Such a request goes only over
    /// HTTPS or to loopback.
    bool CarriesCredentials() const;

    std::string method = "GET";
    std::string url;
    Fields headers;
    std::string body;
    /// Set it when the address or the body holds a password, a key or a token.
    bool confidential = false;
    /// For the whole call, on the platform's clock.
    std::chrono::milliseconds timeLimit{15'000};
    size_t maxBodyBytes = 8 << 20;
};

struct HttpResponse {
    enum class Failure {
        None,     ///< The server answered, with whatever status.
        Refused,  ///< Against our own rules: a bad address or header, or credentials in the clear.
        Network,  ///< No connection, a bad certificate, a broken reply.
        TimedOut,
        TooLarge,
    };

    /// Whether the server answered with a status of 2xx.
    bool Ok() const { return error.empty(); }
    /// The case of the name does not matter.
    std::optional<std::string> Header(std::string_view name) const;

    Failure failure = Failure::None;
    int status = 0;  ///< 0 after a failure.
    /// Why it is not `Ok`. It never quotes the request, so it is safe to log.
    std::string error;
    Fields headers;
    std::string body;
};

}  // namespace lark::platform
