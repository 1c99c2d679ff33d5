#include "online/analytics/analytics_integration.h"

#include "engine/scene/description.h"
#include "platform/log.h"

namespace lark {

void IAnalyticsIntegration::Parameters::Describe(Description<Parameters>& type) {
    type.Field("typeName", &Parameters::typeName).Field("json", &Parameters::json);
}

std::unique_ptr<IAnalyticsIntegration> IAnalyticsIntegration::Deserialize(const Parameters& parameters) {
    const auto kind = std::ranges::find(allTypes, parameters.typeName, &Kind::typeName);
    if (kind == allTypes.end()) return nullptr;
    try {
        auto integration = kind->create();
        integration->ReadSettings(parameters.json);
        return integration;
    } catch (const std::exception& error) {
        Log::Error("The settings of {} cannot be read: {}", parameters.typeName, error.what());
        return nullptr;
    }
}

IAnalyticsIntegration::Segmentation IAnalyticsIntegration::KeysToSementation(const Keys& keys) {
    Segmentation segmentation;
    for (const std::string& text : keys) {
        const size_t colon = text.find(':');
        segmentation.emplace_back(text.substr(0, colon), colon == std::string::npos ? "" : text.substr(colon + 1));
    }
    return segmentation;
}

}  // namespace lark
