/*
 * Builds the usual requests and finds headers whatever the case of their names, with one lookup
 * for requests and replies.
 */
#include "platform/http_message.h"

#include <algorithm>
#include <cctype>

namespace lark::platform {
namespace {

// Gives the first match when a header is repeated.
std::optional<std::string> FindHeader(const Fields& headers, std::string_view name) {
    // Takes `unsigned char`, because `std::tolower` is undefined for the negative values that a
    // plain `char` may hold.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    for (const auto& [key, value] : headers) {
        if (std::ranges::equal(key, name, {}, lower, lower)) return value;
    }
    return std::nullopt;
}

HttpRequest Post(std::string url, const char* contentType, std::string body) {
    // Members not named keep their defaults, so `confidential` is false until the caller sets it
    // for a body with a secret.
    return {.method = "POST", .url = std::move(url), .headers{{"Content-Type", contentType}}, .body = std::move(body)};
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
    return {.url = std::move(url)};
}

HttpRequest HttpRequest::PostForm(std::string url, const Fields& fields) {
    return Post(std::move(url), "application/x-www-form-urlencoded", EncodeFields(fields));
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json) {
    return Post(std::move(url), "application/json", std::move(json));
}

bool HttpRequest::CarriesCredentials() const {
    return confidential || FindHeader(headers, "Authorization") || FindHeader(headers, "Cookie");
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    return FindHeader(headers, name);
}

}  // namespace lark::platform
