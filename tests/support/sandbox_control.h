/*
 * Steers the sandbox's web services from a test: it posts fault rules to the control service and
 * counts this device's purchases in the store.
 */
#pragma once

#include "platform/device.h"
#include "platform/service_address.h"
#include "support/fetch.h"

namespace lark {

/// `rule` is as sandbox/faults.h describes.
inline void AddSandboxFault(std::string rule) {
    ASSERT_TRUE(Fetch(platform::HttpRequest::PostJson(platform::ServiceAddress("control") + "/faults", rule)).Ok());
}

inline std::string PurchasesAddress() {
    return platform::ServiceAddress("store") + "/buyers/" + platform::Device::Get().UniqueId() + "/purchases";
}

inline int CountPurchases(std::string_view query) {
    // Counting opening braces counts purchases as long as each one is a flat object. An empty list
    // gives 0.
    const std::string list = Fetch(platform::HttpRequest::Get(PurchasesAddress().append(query))).body;
    return static_cast<int>(std::ranges::count(list, '{'));
}

inline int Charges() {
    return CountPurchases("?all=1");
}

inline int UnacknowledgedPurchases() {
    return CountPurchases("");
}

}  // namespace lark
