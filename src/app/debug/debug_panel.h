#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/main_instance.h"
#include "engine/math/color.h"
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
    /// Whether a panel in an editor starts with the game's own log left out. The game runs in no editor, so it is
    /// there for scene data that sets it.
    bool ignoreDefLogOnStart = true;
    bool hideNewCategories = true;
    bool onlyInDebugMode = true;
    /// Whether the game's own log is left out.
    bool ignoreDefLog = false;
    bool locked = false;
    float fpsUpdateDelay = 0.5f;  ///< Real seconds.
    double fpsTime = 0;           ///< When the frames began to be counted.
    int FPSCounter = 0;           ///< Frames since then.

    Handle<Text> textItemPrefab;
    Handle<Button> buttonItemPrefab;
    Handle<Button> categoryItemPrefab;
    Handle<Object> logContent;
    Handle<Object> categoryContent;
    Handle<Object> controlPanel;
    Handle<Button> lockButton;
    Handle<Button> unlockButton;
    Handle<Button> clearButton;
    Handle<Button> deflogButton;
    Handle<Button> showAllButton;
    Handle<Button> hideAllButton;
    Handle<Button> closeButton;
    Handle<Object> unlockPanel;
    Handle<CanvasGroup> group;

    static constexpr std::string_view delegatesCategory = "Delegates";
    static constexpr Color systemColor{0.4f, 1, 0.6f, 1};
    static constexpr Color warningColor{0.9f, 0.9f, 0.4f, 1};
    static constexpr Color errorColor{1, 0.4f, 0.4f, 1};

    void OnPlace() override;
    void OnCreate() override;
    void OnEnable() override { MirrorLog(); }
    void OnFrame() override;
    void OnDestroy() override;

private:
    struct Message {
        std::string name;
        std::string category;
        std::string text;
        Handle<Text> display;
    };

    struct Category {
        std::string name;
        bool state = false;
        Handle<Button> button;
    };

    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    void SetLine(std::string_view name, std::string_view category, std::string_view text);
    Category& CategoryNamed(std::string_view name);
    /// A category's toggle is full while it is on, faint while off.
    void ShowToggle(const Category& category);
    void ShowCategory(const Category& category);
    void ShowDelegates();
    void ShowDefaultLogButton();
    void TraceWhileMirroring();
    void MirrorLog();
    void CountFrame();

    static inline ByName<Message> messages;
    static inline ByName<Category> categories;
    static inline ByName<Handle<Button>> buttons;
    /// A line may be logged in the middle of anything, so its object is only made in the panel's own turn.
    /// A closed panel keeps them for when it opens, each line once: one heard again from the same place would only
    /// write its line again.
    struct Heard {
        lark::Log::Level level;
        std::string line;
        std::string stackTrace;  ///< Where it was logged, taken as it is heard.
    };
    std::vector<Heard> heard_;
    std::set<std::tuple<lark::Log::Level, std::string, std::string>, std::less<>> waiting_;
    std::optional<lark::Log::Subscription> subscription_;
    /// Only while the engine's log is mirrored.
    std::optional<lark::Log::EveryLineTraced> tracing_;
};

}  // namespace lark
