/*
 * Builds the storage, network and device services in the order of their needs and takes them down
 * in reverse. The constructor runs InstallAll; its failure path and the destructor both run
 * UninstallAll. In between, Poll syncs the store and lets the services that wait for answers
 * deliver them. The services are shared by the whole process, so one SystemServices can exist at a
 * time.
 */
#include "platform/system_services.h"

#include "platform/analytics.h"
#include "platform/data_directory.h"
#include "platform/desktop_device.h"
#include "platform/files.h"
#include "platform/game_back_end.h"
#include "platform/host.h"
#include "platform/http.h"
#include "platform/http_ad_network.h"
#include "platform/http_purchases.h"
#include "platform/keyring_credentials.h"
#include "platform/settings.h"
#include "platform/social_network.h"
#include "platform/store.h"
#include "platform/udp.h"

namespace lark::platform {
namespace {

// A directory that is named wins even in a headless run. Otherwise a headless run gets a temporary
// one, so it does not touch the player's own.
std::unique_ptr<DataDirectory> OpenDataDirectory(const HostOptions& options) {
    if (!options.dataDirectory.empty()) return std::make_unique<DataDirectory>(options.dataDirectory);
    if (options.headless) return DataDirectory::Temporary();
    return std::make_unique<DataDirectory>(DataDirectory::PlayersOwn());
}

NetworkRules ReadNetworkRules(const Settings& settings, bool headless) {
    using Seconds = std::chrono::duration<double>;
    NetworkRules rules{.headless = headless};
    const Seconds patience{settings.Number("network.patience", Seconds(rules.patience).count())};
    // Rounded up, so that a small patience such as 0.0004 s becomes 1 ms and not 0.
    rules.patience = std::chrono::ceil<std::chrono::milliseconds>(patience);
    return rules;
}

void InstallAll(const HostOptions& options) {
    const auto& directory = DataDirectory::Install(OpenDataDirectory(options));
    const auto& settings =
        Settings::Install(std::make_unique<Settings>(directory.path() / "settings.json", options.settings));
    // Store looks for its file as it is constructed, so Files must be there first.
    Store::Install(std::make_unique<Store>(Files::Install(std::make_unique<Files>(directory))));

    const NetworkRules rules = ReadNetworkRules(settings, options.headless);
    Http::Install(std::make_unique<Http>(rules));
    Udp::Install(std::make_unique<Udp>(rules));
    SocialNetwork::Install(std::make_unique<HttpSocialNetwork>());
    GameBackEnd::Install(std::make_unique<HttpGameBackEnd>());
    Analytics::Install(std::make_unique<HttpAnalytics>());
    Purchases::Install(std::make_unique<HttpPurchases>());
    AdNetwork::Install(std::make_unique<HttpAdNetwork>());

    if (settings.Text("credentials", options.headless ? "memory" : "keyring") == "keyring") {
        Credentials::Install(std::make_unique<KeyringCredentials>(directory.path(), rules));
    } else {
        Credentials::Install(std::make_unique<Credentials>());
    }
    if (options.headless) {
        Device::Install(std::make_unique<HeadlessDevice>());
    } else {
        Device::Install(std::make_unique<DesktopDevice>());
    }
}

// The exact reverse of InstallAll: Store flushes as it is destroyed and still needs Files then. It
// also runs after an InstallAll that stopped halfway, so a service added here must bear an
// Uninstall without an Install.
void UninstallAll() {
    Device::Uninstall();
    Credentials::Uninstall();
    AdNetwork::Uninstall();
    Purchases::Uninstall();
    Analytics::Uninstall();
    GameBackEnd::Uninstall();
    SocialNetwork::Uninstall();
    Udp::Uninstall();
    Http::Uninstall();
    Store::Uninstall();
    Files::Uninstall();
    Settings::Uninstall();
    DataDirectory::Uninstall();
}

}  // namespace

SystemServices::SystemServices(const HostOptions& options) {
    // This check stays outside the try, or the catch would take down the services of the host
    // already running.
    if (DataDirectory::IsInstalled()) throw std::logic_error("A process has one host at a time");
    try {
        InstallAll(options);
    } catch (...) {
        UninstallAll();
        throw;
    }
}

SystemServices::~SystemServices() {
    UninstallAll();
}

void SystemServices::Poll() {
    // Comes first, so what the callbacks of the polls below flush is synced by the next Poll.
    Store::Get().Sync();
    Udp::Get().Poll();
    Http::Get().Poll();
    AdNetwork::Get().Poll();
    Credentials::Get().Poll();
}

}  // namespace lark::platform
