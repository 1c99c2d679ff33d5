#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace lark::platform {

/// The setting that names the sandbox, such as "http://127.0.0.1:8800".
inline constexpr const char* kSandboxAddressKey = "sandbox.address";

/// For each call of a sign-in or a cloud save. It is short, since a house holds its play button back meanwhile.
inline constexpr std::chrono::seconds kAccountTimeLimit{8};

/// Where a hosted service lives, without a closing slash: the setting "SERVICE.address", or else "/SERVICE" of the
/// sandbox. Empty when neither is set.
std::string ServiceAddress(std::string_view service);

}  // namespace lark::platform
