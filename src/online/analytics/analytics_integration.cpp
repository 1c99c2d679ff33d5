/*
 * Splits "key:value" texts into pairs for the analytics networks, keeping their order and any
 * duplicate keys.
 */
#include "online/analytics/analytics_integration.h"

namespace lark {

IAnalyticsIntegration::Segmentation IAnalyticsIntegration::KeysToSementation(const Keys& keys) {
    Segmentation segmentation;
    for (const std::string& text : keys) {
        // Only the first two pieces count: "a:b:c" gives a and b.
        const size_t colon = text.find(':');
        if (colon == std::string::npos) {
            segmentation.emplace_back(text, "");
            continue;
        }
        const size_t next = text.find(':', colon + 1);
        // In "a:b:c" the colons are at 1 and 3, so the value is one character from 2; without a
        // second colon it runs to the end.
        segmentation.emplace_back(text.substr(0, colon),
                                  text.substr(colon + 1, next == std::string::npos ? next : next - colon - 1));
    }
    return segmentation;
}

}  // namespace lark
