/*
 * Registers the two analytics components, so that both are known as component types.
 */
#include "engine/scene/description.h"
#include "game/types/types.h"
#include "online/analytics/analytics_manager.h"
#include "online/analytics/tamber_analytics.h"

namespace lark {

void RegisterAnalyticsTypes() {
    RegisterTypes<AnalyticsManager, TamberAnalytics>();
}

}  // namespace lark
