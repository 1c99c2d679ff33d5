#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/main_instance.h"
#include "platform/log.h"

namespace lark {

class Button;
class CanvasGroup;
class Image;
class Text;

/// A console on the screen of development builds: named values in categories, the log, and buttons that any part of
/// the game may add. Without a panel its static calls do nothing.
class DebugPanel final : public MainInstance<DebugPanel> {
public:
    static void Describe(Description<DebugPanel>& type);

    /// Sets the line of that name in that category.
    static void Log(std::string_view name, std::string_view category, const auto& value) {
        if (main) main->SetLine(name, category, fmt::format("{}", value));
    }
    static void Log(std::string_view name, const auto& value) { Log(name, "N/A", value); }
    /// Actions of one name share a button. They last as long as the scene.
    static void AddDelegate(std::string_view name, std::function<void()> action);
    static void Clear();
    static bool isActive() { return main && main->object().IsActive(); }

    /// A locked panel is faint, shows only its lines and lets presses through.
    void SetLocked(bool locked);
    void ShowAllCategories(bool shown);
    void ToggleDefaultLog();

    bool lockOnStart = true;
    bool hideNewCategories = true;
    bool onlyInDebugMode = true;
    /// Whether the game's own log is left out.
    bool ignoreDefLog = false;
    float fpsUpdateDelay = 0.5f;  ///< Real seconds.

    Handle<Text> textItemPrefab;
    Handle<Button> buttonItemPrefab;
    Handle<Button> categoryItemPrefab;
    Handle<Object> logContent;
    Handle<Object> categoryContent;
    Handle<Object> controlPanel;
    Handle<Object> unlockPanel;
    Handle<Image> deflogButton;
    Handle<CanvasGroup> group;

    void OnPlace() override;
    void OnCreate() override;
    void OnFrame() override;

private:
    struct Message {
        std::string category;
        Handle<Text> display;
    };

    struct Category {
        bool state = false;
        Handle<Button> button;
    };

    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    void SetLine(std::string_view name, std::string_view category, std::string_view text);
    Category& CategoryNamed(std::string_view name);
    /// Brings lines, buttons and toggles in step with the categories and the lock.
    void ShowState();
    void MirrorLog();
    void CountFrame();

    ByName<Message> messages_;
    ByName<Category> categories_;
    ByName<Handle<Button>> buttons_;
    bool locked_ = false;
    double fpsTime_ = 0;
    int frames_ = 0;
    /// A line may be logged in the middle of anything, so its object is only made in the panel's own turn.
    std::vector<std::pair<lark::Log::Level, std::string>> heard_;
    std::optional<lark::Log::Subscription> subscription_;
};

}  // namespace lark
