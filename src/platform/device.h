#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/service.h"

namespace lark::platform {

/// Facts about the machine and the build, and the system's own dialogs.
class Device : public Service<Device> {
public:
    static constexpr std::string_view kAppId = "org.larkhollow.game";
    static constexpr std::string_view kProductName = "Larkhollow";
    static constexpr std::string_view kCompanyName = "Larkhollow Games";
    static constexpr std::string_view kPlatform = "Linux";

    static std::string_view Version();
    /// A Debug build, or the setting debug=true.
    static bool IsDevelopmentBuild();

    /// The same in every run on one data directory.
    virtual std::string UniqueId() = 0;
    /// Its English name, such as "Spanish", or "Unknown".
    virtual std::string SystemLanguage() const = 0;

    /// Hands a web, mail or app-store address to the system. Any other kind is logged and refused.
    bool OpenUrl(const std::string& url);
    virtual void Alert(const std::string& title, const std::string& message) = 0;
    /// Waits for one of the buttons, and answers its place; none when the box could not be shown.
    virtual std::optional<int> Alert(const std::string& title, const std::string& message,
                                     const std::vector<std::string>& buttons) = 0;
    virtual void Vibrate(std::chrono::milliseconds duration) = 0;
    /// A run-time permission, such as "android.permission.READ_EXTERNAL_STORAGE". No system here prompts, so asking
    /// grants it, as a player would at the prompt; it is remembered in the settings.
    bool HasPermission(const std::string& name) const;
    void RequestPermission(const std::string& name);
    /// A desktop has no share sheet, so the picture is saved under "shared/", and an alert shows the text and says
    /// where it is. Returns that place; nothing when there is no picture or it could not be saved.
    std::optional<std::filesystem::path> Share(const std::string& title, const std::string& text, std::string_view png);

private:
    virtual bool Launch(const std::string& url) = 0;
};

/// Records what it is asked to do. Its facts are the settings "device.id" and "device.language".
class HeadlessDevice final : public Device {
public:
    struct ShownAlert {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
    };

    static HeadlessDevice& Get() { return dynamic_cast<HeadlessDevice&>(Device::Get()); }

    std::string UniqueId() override;
    std::string SystemLanguage() const override;
    void Alert(const std::string& title, const std::string& message) override { alerts.push_back({title, message}); }
    /// The first button is pressed.
    std::optional<int> Alert(const std::string& title, const std::string& message,
                             const std::vector<std::string>& buttons) override {
        alerts.push_back({title, message, buttons});
        return 0;
    }
    void Vibrate(std::chrono::milliseconds duration) override { vibrations.push_back(duration); }

    std::vector<std::string> openedUrls;
    std::vector<ShownAlert> alerts;
    std::vector<std::chrono::milliseconds> vibrations;

private:
    bool Launch(const std::string& url) override;
};

}  // namespace lark::platform
