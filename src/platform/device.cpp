/*
 * Holds what all devices share, and leaves the actual dialogs and launching to virtual methods.
 * Permissions are kept in the store as integers, `OpenUrl` filters by scheme before it calls
 * `Launch`, and `Share` saves a picture and then reports its path in an alert. The headless device
 * takes its facts from the settings and records launches in a list.
 */
#include "platform/device.h"

#include <algorithm>
#include <array>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/store.h"

namespace lark::platform {

std::string_view Device::Version() {
    return LARKHOLLOW_VERSION;
}

bool Device::IsDevelopmentBuild() {
    constexpr bool kDebugBuild = LARKHOLLOW_DEBUG_BUILD;
    // In a debug build the settings are not consulted at all.
    return kDebugBuild || Settings::Get().Flag("debug");
}

namespace {

std::string PermissionKey(const std::string& name) {
    return "permission." + name;
}

}  // namespace

bool Device::HasPermission(const std::string& name) const {
    return Store::Get().GetInt(PermissionKey(name)) == 1;
}

void Device::RequestPermission(const std::string& name) {
    Log::Info("Asking for {}", name);
    Store::Get().SetInt(PermissionKey(name), 1);
    Store::Get().Flush();
}

bool Device::OpenUrl(const std::string& url) {
    // Some addresses come from servers, and the system's opener would as gladly run a local file.
    static constexpr std::array kSchemes{"https://", "http://", "mailto:", "market://", "itms-apps://", "amzn://"};
    if (std::ranges::any_of(kSchemes, [&](const char* scheme) { return url.starts_with(scheme); })) return Launch(url);
    Log::Error("Not an address to open: {}", url);
    return false;
}

std::optional<std::filesystem::path> Device::Share(const std::string& title, const std::string& text,
                                                   std::string_view png) {
    if (png.empty()) {
        Alert(title, text);
        return std::nullopt;
    }
    Files& files = Files::Get();
    std::string name;
    int number = 0;
    // Counts from 1 on every call and takes the first free number, so no earlier picture is
    // replaced. With 1 and 3 present it picks 2.
    do {
        name = fmt::format("shared/larkhollow-{}.png", ++number);
    } while (files.Exists(name));
    // Leaves before the alert, which would otherwise name a file that was not saved.
    if (!files.Replace(name, png)) return std::nullopt;

    auto path = files.Locate(name);
    Alert(title, fmt::format("{}\n\n{}", text, path->native()));
    return path;
}

std::string HeadlessDevice::UniqueId() {
    return Settings::Get().Text("device.id", "headless");
}

std::string HeadlessDevice::SystemLanguage() const {
    return Settings::Get().Text("device.language", "English");
}

bool HeadlessDevice::Launch(const std::string& url) {
    // Addresses that `OpenUrl` refuses do not get this far, so the list holds only accepted ones.
    openedUrls.push_back(url);
    return true;
}

}  // namespace lark::platform
