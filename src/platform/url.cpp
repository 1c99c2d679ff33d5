/*
 * Percent-encodes text for paths, queries and forms, and tells of an address whether it stays on
 * this machine and which scheme, host and port it leads to. EncodeFields puts names and values
 * through EncodeUrlSegment, so neither can bring in a separator of its own. Origin::Of leaves the
 * parsing to libcurl and reads the pieces back through Part.
 */
#include "platform/url.h"

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

namespace lark::platform {
namespace {

std::string Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // The flag fills in the scheme's usual port, so an https address without a port and one with
    // 443 give equal origins.
    if (curl_url_get(url, part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
    std::string result = text;
    curl_free(text);
    return result;
}

}  // namespace

std::string EncodeUrlSegment(std::string_view text) {
    // Left as they are, "." and ".." would climb the path.
    const std::string_view plainMarks = text == "." || text == ".." ? "" : "-._~";
    std::string encoded;
    for (const char c : text) {
        const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alphanumeric || plainMarks.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            // The cast keeps bytes above 0x7F from turning negative: 0xC3 becomes "%C3".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string EncodeFields(const Fields& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        encoded += fmt::format("{}{}={}", encoded.empty() ? "" : "&", EncodeUrlSegment(name), EncodeUrlSegment(value));
    }
    return encoded;
}

bool IsLoopback(std::string_view host) {
    if (host == "localhost" || host == "::1" || host == "[::1]") return true;
    in_addr address{};
    // The top byte alone decides, so any dotted IPv4 address that starts with 127 counts.
    return inet_pton(AF_INET, std::string(host).c_str(), &address) == 1 &&
           ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}

std::optional<Origin> Origin::Of(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_DISALLOW_USER) != CURLUE_OK) return std::nullopt;
    const std::string scheme = Part(parsed.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return std::nullopt;
    return Origin{scheme == "https", Part(parsed.get(), CURLUPART_HOST), Part(parsed.get(), CURLUPART_PORT)};
}

}  // namespace lark::platform
