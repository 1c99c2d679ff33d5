#pragma once

#include "platform/device.h"

namespace lark::platform {

class DesktopDevice final : public Device {
public:
    std::string UniqueId() override;
    std::string SystemLanguage() const override;
    /// Returns when the player has closed it.
    void Alert(const std::string& title, const std::string& message) override;
    std::optional<int> Alert(const std::string& title, const std::string& message,
                             const std::vector<std::string>& buttons) override;
    /// A desktop has nothing to shake.
    void Vibrate(std::chrono::milliseconds /*duration*/) override {}

private:
    bool Launch(const std::string& url) override;

    std::string uniqueId_;
};

}  // namespace lark::platform
