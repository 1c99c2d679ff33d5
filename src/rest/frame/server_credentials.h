#pragma once

#include <string>

#include "platform/service_address.h"
#include "platform/settings.h"

namespace lark::Pelmo {

/// Where the back end is, and who the game is to it. All but the grant type are settings, and only the client id has a
/// built-in value.
struct serverCredentials {
    static constexpr const char* grant_type = "password";

    static std::string URI() { return platform::ServiceAddress("rest"); }
    static std::string NotificationHost() { return platform::ServiceAddress("notifications"); }
    static std::string TranslationAddress() {
        constexpr std::string_view kPath = "/translate_a/single";
        std::string address = platform::ServiceAddress("translation");
        return address.ends_with(kPath) ? address : address.append(kPath);
    }

    static std::string client_id() {
        const std::string id = platform::Settings::Get().Text("rest.client_id");
        return id.empty() ? "2" : id;
    }
    static std::string client_secret() { return platform::Settings::Get().Text("rest.client_secret"); }
    static std::string ServiceUser() { return platform::Settings::Get().Text("rest.service_user"); }
    static std::string ServicePassword() { return platform::Settings::Get().Text("rest.service_password"); }
};

}  // namespace lark::Pelmo
