#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/analytics_ports.h"
#include "online/integration.h"

namespace lark {

/// A link from the hub to one analytics network. It must take bare events; by default it drops sums and details.
class IAnalyticsIntegration : public Integration<IAnalyticsIntegration> {
public:
    using Keys = analytics::Keys;
    using Segmentation = std::vector<std::pair<std::string, std::string>>;

    /// Cuts each text at its first colon. A text without one is a key with an empty value.
    static Segmentation KeysToSementation(const Keys& keys);

    virtual void Initialize() {}
    virtual std::string GetName() const = 0;

    virtual void Event(std::string_view name) = 0;
    virtual void Event(std::string_view name, float /*sum*/) { Event(name); }
    virtual void Event(std::string_view name, const Segmentation&) { Event(name); }
    virtual void Event(std::string_view name, const Keys& keys) { Event(name, KeysToSementation(keys)); }
    virtual void Event(std::string_view name, float /*sum*/, const Keys& keys) { Event(name, KeysToSementation(keys)); }
};

}  // namespace lark
