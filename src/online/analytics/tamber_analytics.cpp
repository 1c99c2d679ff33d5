/*
 * Passes errors from the log on to the analytics integrations as events. OnCreate subscribes to
 * the log and builds the integrations; Log then filters by level and sends through Event.
 */
#include "online/analytics/tamber_analytics.h"

#include "engine/scene/description.h"
#include "platform/device.h"

namespace lark {
void TamberAnalytics::Describe(Description<TamberAnalytics>& type) {
    type.Field("log", &TamberAnalytics::log).Field("parameters", &TamberAnalytics::parameters);
}

void TamberAnalytics::Log(std::string_view condition, std::string_view stackTrace, lark::Log::Level type) {
    // Levels are ordered by severity, so anything below Error is dropped.
    if (type < lark::Log::Level::Error) return;
    // Each text is a key, a colon and a value, the form KeysToSementation cuts.
    const analytics::Keys keys{fmt::format("Condition:{}", condition), fmt::format("Stack Trace:{}", stackTrace),
                               fmt::format("Version:{}", platform::Device::Version())};
    Event(type == lark::Log::Level::Fault ? "Exception" : "Error", keys);
}

void TamberAnalytics::OnCreate() {
    subscription_.emplace(
        [](lark::Log::Level level, std::string_view line) { Log(line, lark::Log::StackTrace(), level); });
    integrations = IAnalyticsIntegration::CreateAll(parameters);
    for (const auto& integration : integrations) integration->Initialize();
}

}  // namespace lark
