#include "online/analytics/tamber_analytics.h"

#include "engine/scene/description.h"
#include "platform/device.h"

namespace lark {
namespace {

void ReportLogLine(Log::Level level, std::string_view line) {
    if (level < Log::Level::Error) return;
    // The log keeps no stack traces, but those who read these events count on the key.
    const analytics::Keys keys{fmt::format("Condition:{}", line),
                               "Stack Trace:", fmt::format("Version:{}", platform::Device::Version())};
    TamberAnalytics::Event(level == Log::Level::Fault ? "Exception" : "Error", keys);
}

}  // namespace

void TamberAnalytics::Describe(Description<TamberAnalytics>& type) {
    type.Field("log", &TamberAnalytics::log).Field("parameters", &TamberAnalytics::parameters);
}

void TamberAnalytics::OnCreate() {
    subscription_.emplace(ReportLogLine);
    integrations = IAnalyticsIntegration::CreateAll(parameters);
    for (const auto& integration : integrations) integration->Initialize();
}

}  // namespace lark
