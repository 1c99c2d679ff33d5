#pragma once

#include <functional>

#include "online/integration.h"

namespace lark {

/// Flags.
enum class AdType { Regular = 1, Rewarded = 2 };

/// A link from `Advertising` to one ad network.
class IAdIntegration : public Integration<IAdIntegration> {
public:
    virtual void Initialize() {}
    virtual void OnUpdate() {}
    virtual bool IsReady(AdType type) = 0;
    /// Calls `reward` when the advert was seen to its end.
    virtual void Show(AdType type, std::function<void()> reward) = 0;
    virtual std::string GetZoneID(AdType type) const = 0;
    virtual std::string GetAppID() const = 0;
    virtual std::string GetName() const = 0;

    bool Serves(AdType type) const { return active && (typeMask & static_cast<int>(type)) != 0; }

    int typeMask = 0;
    bool active = true;
};

}  // namespace lark
