/*
 * Connects the analytics ports of the core, app and match-3 floors to the two reporters of the
 * online floor. Hub events go through ToHub to TamberAnalytics, while named reports go through
 * ToReporter to a method of AnalyticsManager. The manager is looked up through Locator whenever a
 * port is called, so nothing here holds it and the wiring can run before it exists.
 */
#include "app/ports.h"
#include "core/analytics_ports.h"
#include "core/locator.h"
#include "game/wiring/wiring.h"
#include "match3/ports.h"
#include "online/analytics/analytics_manager.h"
#include "online/analytics/tamber_analytics.h"

namespace lark {
namespace {

// Args is deduced from both the port and the method, so their parameter lists must match exactly
// or the call does not compile. The lambda keeps just the method pointer; with no manager
// registered the report is dropped silently.
template <class... Args>
void ToReporter(Port<void(Args...)>& port, void (AnalyticsManager::*report)(Args...)) {
    port.Connect([report](Args... args) {
        if (auto* reporter = Locator::Get<AnalyticsManager>()) std::invoke(report, *reporter, args...);
    });
}

// Picks one of four Event overloads, so that an absent sum or an empty key list is left out of the
// call. A sum of 0 still counts as a sum, because the test is on the optional and not on its
// number.
void ToHub(std::string_view name, std::optional<float> sum, const analytics::Keys& keys) {
    if (keys.empty()) return sum ? TamberAnalytics::Event(name, *sum) : TamberAnalytics::Event(name);
    return sum ? TamberAnalytics::Event(name, *sum, keys) : TamberAnalytics::Event(name, keys);
}

}  // namespace

void WireAnalytics() {
    analytics::hubEvent.Connect(ToHub);
    // Gives the object that carries the manager, not the component itself, and null when there is
    // no manager.
    analytics::reporter.Connect([]() -> Object* {
        auto* reporter = Locator::Get<AnalyticsManager>();
        return reporter ? &reporter->object() : nullptr;
    });
    app_ports::analyticsReporterRegistered.Connect([] { return Locator::Get<AnalyticsManager>() != nullptr; });
    match3_ports::analyticsManager.Connect([] { return Handle<AnalyticsManager>(Locator::Get<AnalyticsManager>()); });
    // The app floor gets the manager as a plain Component, so its port need not name the type. The
    // handle is empty when there is no manager.
    app_ports::analyticsReporter.Connect([]() -> Handle<Component> {
        AnalyticsManager* reporter = Locator::Get<AnalyticsManager>();
        return reporter ? Handle<Component>(*reporter) : Handle<Component>();
    });
    ToReporter(analytics::OpenedSpinTheWheel, &AnalyticsManager::OpenedSpinTheWheel);
    ToReporter(analytics::OpenedStore, &AnalyticsManager::OpenedStore);
    ToReporter(analytics::Rate, &AnalyticsManager::Rate);
    ToReporter(analytics::LevelStarted, &AnalyticsManager::LevelStarted);
    ToReporter(analytics::LevelCompleted, &AnalyticsManager::LevelCompleted);
    ToReporter(analytics::LevelFailed, &AnalyticsManager::LevelFailed);
    ToReporter(analytics::LevelQuit, &AnalyticsManager::LevelQuit);
    ToReporter(analytics::Shuffled, &AnalyticsManager::Shuffled);
    ToReporter(analytics::StartedPowerUP, &AnalyticsManager::StartedPowerUP);
    ToReporter(analytics::CompletedPowerUP, &AnalyticsManager::CompletedPowerUP);
    ToReporter(analytics::RoomCompleted, &AnalyticsManager::RoomCompleted);
    ToReporter(analytics::FurnitureApplied, &AnalyticsManager::FurnitureApplied);
    ToReporter(analytics::OpenedPopupOffer, &AnalyticsManager::OpenedPopupOffer);
    ToReporter(analytics::PurchaseItemClicked, &AnalyticsManager::PurchaseItemClicked);
    ToReporter(analytics::ProductPurchased, &AnalyticsManager::ProductPurchased);
    ToReporter(analytics::AdSpinRewarded, &AnalyticsManager::AdSpinRewarded);
    ToReporter(analytics::AdLivesRewarded, &AnalyticsManager::AdLivesRewarded);
}

}  // namespace lark
