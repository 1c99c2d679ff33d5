#include "sandbox/services/rest/access.h"

#include "platform/settings.h"
#include "sandbox/secrets.h"

namespace lark::sandbox {
namespace {

struct Setting {
    const char* key;
    std::string RestAccess::* member;
    /// The client id is no secret, and the game assumes this one when none is set.
    const char* fallback = "";
};

constexpr Setting kSettings[] = {
    {"rest.client_id", &RestAccess::clientId, "2"},
    {"rest.client_secret", &RestAccess::clientSecret},
    {"rest.service_user", &RestAccess::serviceUser},
    {"rest.service_password", &RestAccess::servicePassword},
};

}  // namespace

RestAccess RestAccess::From(const platform::Settings& settings) {
    RestAccess access;
    for (const auto& [key, member, fallback] : kSettings) access.*member = settings.Text(key, fallback);
    return access;
}

RestAccess RestAccess::MakeUp(platform::Settings& settings) {
    if (!settings.Text("rest.address").empty()) return {};
    for (const auto& [key, member, fallback] : kSettings) {
        if (settings.Text(key, fallback).empty()) settings.Set(key, NewSecret());
    }
    return From(settings);
}

}  // namespace lark::sandbox
