/*
 * Builds a service's address from the settings, looked up anew on each call.
 */
#include "platform/service_address.h"

#include <fmt/core.h>

#include "platform/settings.h"

namespace lark::platform {
namespace {

std::string AddressSetting(std::string_view key) {
    std::string address = Settings::Get().Text(key);
    // Removes one slash at most, so that joining below does not double it.
    if (address.ends_with('/')) address.pop_back();
    return address;
}

}  // namespace

std::string ServiceAddress(std::string_view service) {
    // The service's own setting wins, even when a sandbox is set.
    if (std::string own = AddressSetting(fmt::format("{}.address", service)); !own.empty()) return own;
    const std::string sandbox = AddressSetting(kSandboxAddressKey);
    return sandbox.empty() ? "" : fmt::format("{}/{}", sandbox, service);
}

}  // namespace lark::platform
