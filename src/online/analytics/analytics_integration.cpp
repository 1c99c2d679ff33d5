#include "online/analytics/analytics_integration.h"

namespace lark {

IAnalyticsIntegration::Segmentation IAnalyticsIntegration::KeysToSementation(const Keys& keys) {
    Segmentation segmentation;
    for (const std::string& text : keys) {
        const size_t colon = text.find(':');
        segmentation.emplace_back(text.substr(0, colon), colon == std::string::npos ? "" : text.substr(colon + 1));
    }
    return segmentation;
}

}  // namespace lark
