#include "sandbox/services/rest/access.h"

#include "platform/settings.h"
#include "sandbox/secrets.h"

namespace lark::sandbox {
namespace {

constexpr std::pair<const char*, std::string RestAccess::*> kSettings[] = {
    {"rest.client_id", &RestAccess::clientId},
    {"rest.client_secret", &RestAccess::clientSecret},
    {"rest.service_user", &RestAccess::serviceUser},
    {"rest.service_password", &RestAccess::servicePassword},
};

}  // namespace

RestAccess RestAccess::From(const platform::Settings& settings) {
    RestAccess access;
    for (const auto& [key, member] : kSettings) access.*member = settings.Text(key);
    return access;
}

RestAccess RestAccess::MakeUp(platform::Settings& settings) {
    if (!settings.Text("rest.address").empty()) return {};
    for (const auto& [key, member] : kSettings) {
        if (settings.Text(key).empty()) settings.Set(key, NewSecret());
    }
    return From(settings);
}

}  // namespace lark::sandbox
