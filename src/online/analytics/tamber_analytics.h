#pragma once

#include <optional>

#include "core/main_instance.h"
#include "online/analytics/analytics_integration.h"
#include "platform/log.h"

namespace lark {

/// The hub: hands named events, and every error of the log, to each integration. Lower floors reach it through
/// core/analytics_ports.h.
class TamberAnalytics final : public MainInstance<TamberAnalytics> {
public:
    static void Describe(Description<TamberAnalytics>& type);

    /// Takes the arguments of any `IAnalyticsIntegration::Event`.
    static void Event(std::string_view name, const auto&... details) {
        if (!main || !main->log) return;
        for (const auto& integration : main->integrations) integration->Event(name, details...);
    }

    /// When off, every event is dropped.
    bool log = true;
    std::vector<IAnalyticsIntegration::Parameters> parameters;
    /// Built when it is created.
    std::vector<std::unique_ptr<IAnalyticsIntegration>> integrations;

    /// Turns an error or a fault of the log into an event; the log keeps no stack traces.
    static void Log(std::string_view condition, std::string_view stackTrace, lark::Log::Level type);

    void OnCreate() override;
    void OnDestroy() override { subscription_.reset(); }

private:
    std::optional<lark::Log::Subscription> subscription_;
};

}  // namespace lark
