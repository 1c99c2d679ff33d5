#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lark::platform {

/// Names and values in the order in which they are sent.
using Fields = std::vector<std::pair<std::string, std::string>>;

/// Makes any text one step of a path, or one value of a query.
std::string EncodeUrlSegment(std::string_view text);
/// "a=1&b=2", for a query or a form.
std::string EncodeFields(const Fields& fields);

/// Whether a host name or address can only mean this machine.
bool IsLoopback(std::string_view host);

/// Who an address leads to.
struct Origin {
    /// Empty for anything but a well-formed http or https address without a user name.
    static std::optional<Origin> Of(const std::string& url);
    bool operator==(const Origin&) const = default;

    bool secure = false;
    std::string host;
    std::string port;
};

}  // namespace lark::platform
