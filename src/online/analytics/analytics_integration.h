#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/analytics_ports.h"

namespace lark {

template <class T>
class Description;

/// A link from the hub to one analytics network. It must take bare events; by default it drops sums and details.
class IAnalyticsIntegration {
public:
    using Keys = analytics::Keys;
    using Segmentation = std::vector<std::pair<std::string, std::string>>;

    /// The stored settings of one kind.
    struct Parameters {
        static void Describe(Description<Parameters>& type);

        std::string typeName;
        std::string json;
    };

    struct Kind {
        std::string typeName;
        std::unique_ptr<IAnalyticsIntegration> (*create)();
    };

    /// Every hub makes one integration of each kind that is listed here when it is created.
    static inline std::vector<Kind> allTypes;

    virtual ~IAnalyticsIntegration() = default;

    /// Null for an unknown kind and, after logging it, for settings that cannot be read.
    static std::unique_ptr<IAnalyticsIntegration> Deserialize(const Parameters& parameters);
    /// Cuts each text at its first colon. A text without one is a key with an empty value.
    static Segmentation KeysToSementation(const Keys& keys);

    virtual void Initialize() {}
    virtual std::string GetName() const = 0;

    virtual void Event(std::string_view name) = 0;
    virtual void Event(std::string_view name, float /*sum*/) { Event(name); }
    virtual void Event(std::string_view name, const Segmentation&) { Event(name); }
    virtual void Event(std::string_view name, const Keys& keys) { Event(name, KeysToSementation(keys)); }
    virtual void Event(std::string_view name, float /*sum*/, const Keys& keys) { Event(name, KeysToSementation(keys)); }

private:
    /// Throws when it cannot read them.
    virtual void ReadSettings(std::string_view /*json*/) {}
};

}  // namespace lark
