/*
 * Shows named values, the game's log and added buttons, with categories that decide what is
 * visible. Values passed to the static `Log` go straight to `SetLine`, which makes or reuses one
 * text per name and category. Lines of the engine's log take a longer way: the subscription queues
 * them, and `MirrorLog` turns them into lines on the next frame or when the panel is enabled. The
 * maps of lines, categories and buttons are static and hold handles to objects of the scene, so
 * `OnDestroy` has to empty them.
 */
#include "app/debug/debug_panel.h"

#include "core/collections.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/device.h"

namespace lark {
namespace {

// The match is exact and case-sensitive; every other category, "Log" and "Delegates" among them,
// is white.
Color ColorOf(std::string_view category) {
    if (category == "System") return DebugPanel::systemColor;
    if (category == "Warning") return DebugPanel::warningColor;
    if (category == "Error") return DebugPanel::errorColor;
    return Color::White();
}

std::string_view CategoryOf(Log::Level level) {
    if (level == Log::Level::Info) return "Log";
    return level == Log::Level::Warning ? "Warning" : "Error";
}

// The prefab must have a `Text` among its children, because the result of the search is used
// without a check.
Button& AddButton(const Button& prefab, Object& parent, std::string_view caption) {
    Button& button = Instantiate(prefab, &parent);
    button.object().name = caption;
    button.object().GetInChildren<Text>()->text = caption;
    return button;
}

}  // namespace

void DebugPanel::Describe(Description<DebugPanel>& type) {
    type.Field("lockOnStart", &DebugPanel::lockOnStart)
        .Field("ignoreDefLogOnStart", &DebugPanel::ignoreDefLogOnStart)
        .Field("hideNewCategories", &DebugPanel::hideNewCategories)
        .Field("onlyInDebugMode", &DebugPanel::onlyInDebugMode)
        .Field("ignoreDefLog", &DebugPanel::ignoreDefLog)
        .Field("fpsUpdateDelay", &DebugPanel::fpsUpdateDelay)
        .Field("textItemPrefab", &DebugPanel::textItemPrefab)
        .Field("buttonItemPrefab", &DebugPanel::buttonItemPrefab)
        .Field("categoryItemPrefab", &DebugPanel::categoryItemPrefab)
        .Field("logContent", &DebugPanel::logContent)
        .Field("categoryContent", &DebugPanel::categoryContent)
        .Field("controlPanel", &DebugPanel::controlPanel)
        .Field("unlockPanel", &DebugPanel::unlockPanel)
        .Field("lockButton", &DebugPanel::lockButton)
        .Field("unlockButton", &DebugPanel::unlockButton)
        .Field("clearButton", &DebugPanel::clearButton)
        .Field("deflogButton", &DebugPanel::deflogButton)
        .Field("showAllButton", &DebugPanel::showAllButton)
        .Field("hideAllButton", &DebugPanel::hideAllButton)
        .Field("closeButton", &DebugPanel::closeButton)
        .Field("group", &DebugPanel::group);
}

// Without a panel the action is dropped, not kept for a later one. Two calls with the name "Win"
// give one button that runs both actions when pressed.
void DebugPanel::AddDelegate(std::string_view name, std::function<void()> action) {
    if (!main) return;
    Handle<Button>& button = buttons[std::string(name)];
    if (!button) {
        button = AddButton(*main->buttonItemPrefab, *main->logContent, name);
        // Asking for the category also creates it on first use. With `hideNewCategories` set it
        // starts switched off, so the button stays hidden until the category is turned on and the
        // panel is unlocked.
        const bool shown = main->CategoryNamed(delegatesCategory).state;
        button->object().SetActive(!main->locked && shown);
    }
    button->onClick.Add(std::move(action));
}

void DebugPanel::Clear() {
    if (!main) return;
    // The map is emptied before the objects go, so the next `SetLine` of the same name builds a
    // new text. Categories and buttons stay.
    for (const auto& [key, message] : std::exchange(messages, {})) message.display->object().Destroy();
}

// `locked` must be set before `ShowDelegates` runs, as that method reads it to decide whether the
// buttons show.
void DebugPanel::SetLocked(bool lock) {
    locked = lock;
    controlPanel->SetActive(!locked);
    categoryContent->SetActive(!locked);
    unlockPanel->SetActive(locked);
    group->alpha = locked ? 0.5f : 1;
    group->blocksRaycasts = !locked;
    if (locked || categories.contains(delegatesCategory)) ShowDelegates();
}

// Each line shows or hides as it is next written.
void DebugPanel::ShowAllCategories(bool shown) {
    for (auto& [name, category] : categories) category.state = shown;
}

// The flag is flipped first because both calls below read it.
void DebugPanel::ToggleDefaultLog() {
    ignoreDefLog = !ignoreDefLog;
    ShowDefaultLogButton();
    TraceWhileMirroring();
}

// Safe to call repeatedly: an existing trace is kept, not built again, and leaving the log out
// releases it.
void DebugPanel::TraceWhileMirroring() {
    if (ignoreDefLog) return tracing_.reset();
    if (!tracing_) tracing_.emplace();
}

void DebugPanel::OnPlace() {
    // A panel meant for debugging destroys itself in other builds and returns before the base
    // class's placing step runs.
    if (onlyInDebugMode && !platform::Device::IsDevelopmentBuild()) return object().Destroy();
    MainInstance::OnPlace();
}

void DebugPanel::OnCreate() {
    fpsTime = Time::RealNow();
    group->object().SetActive(true);
    unlockPanel->SetActive(true);
    lockButton->onClick.Add(*this, [](DebugPanel& self) { self.SetLocked(true); });
    unlockButton->onClick.Add(*this, [](DebugPanel& self) { self.SetLocked(false); });
    clearButton->onClick.Add(*this, [](DebugPanel&) { Clear(); });
    deflogButton->onClick.Add(*this, &DebugPanel::ToggleDefaultLog);
    showAllButton->onClick.Add(*this, [](DebugPanel& self) { self.ShowAllCategories(true); });
    hideAllButton->onClick.Add(*this, [](DebugPanel& self) { self.ShowAllCategories(false); });
    closeButton->onClick.Add(*this, [](DebugPanel& self) { self.object().SetActive(false); });
    ShowDefaultLogButton();
    if (lockOnStart) SetLocked(true);
    constexpr bool kInEditor = false;
    if (ignoreDefLogOnStart && kInEditor) ignoreDefLog = true;
    TraceWhileMirroring();
    // The callback holds a handle, not a bare pointer, so a line that arrives after the panel is
    // gone is ignored. The triple of level, text and stack trace enters `heard_` only if
    // `waiting_` did not have it: three equal lines from one place within a frame leave one entry.
    subscription_.emplace([self = Handle(*this)](lark::Log::Level level, std::string_view line) {
        if (!self || self->ignoreDefLog) return;
        const std::string_view stackTrace = lark::Log::StackTrace();
        if (self->waiting_.emplace(level, line, stackTrace).second) {
            self->heard_.push_back({level, std::string(line), std::string(stackTrace)});
        }
    });
}

void DebugPanel::OnFrame() {
    MirrorLog();
    CountFrame();
}

// The subscription ends first, so no more lines are queued while the rest is cleared. Entries left
// in the static maps would outlive this panel and be found by the next one.
void DebugPanel::OnDestroy() {
    subscription_.reset();
    tracing_.reset();
    buttons.clear();
    messages.clear();
    categories.clear();
}

void DebugPanel::SetLine(std::string_view name, std::string_view category, std::string_view text) {
    // The key joins both parts, as in "FPS_System", so one name may have a line in each of several
    // categories.
    Message& message = messages[fmt::format("{}_{}", name, category)];
    if (!message.display) {
        message = {std::string(name), std::string(category), {}, Instantiate(*textItemPrefab, logContent.get())};
        message.display->color = ColorOf(category);
    }
    message.text = text;
    message.display->text = fmt::format("{} : {}", name, text);
    // Visibility is applied at every write, which is how a change made by `ShowAllCategories`
    // reaches a line.
    message.display->object().SetActive(CategoryNamed(category).state);
}

// Returns the entry, creating it and its toggle on first use; an empty button handle marks an
// entry as new. The reference stays valid while other categories are added, since a `std::map`
// does not move its entries.
DebugPanel::Category& DebugPanel::CategoryNamed(std::string_view name) {
    Category& category = Utils::GetAndAdd(categories, std::string(name));
    if (category.button) return category;

    category = {std::string(name), !hideNewCategories, AddButton(*categoryItemPrefab, *categoryContent, name)};
    // The click looks the category up by a copied name instead of holding a reference into the
    // static map, which can be cleared.
    category.button->onClick.Add(*this, [name = category.name](DebugPanel& self) {
        Category& clicked = self.CategoryNamed(name);
        clicked.state ^= true;
        self.ShowCategory(clicked);
    });
    ShowToggle(category);
    return category;
}

void DebugPanel::ShowToggle(const Category& category) {
    category.button->Require<Image>().color = ColorOf(category.name).WithAlpha(category.state ? 1 : 0.5f);
}

void DebugPanel::ShowCategory(const Category& category) {
    ShowToggle(category);
    // The delegates' category governs buttons, not lines, and the lock counts there too, so it
    // takes its own path.
    if (category.name == delegatesCategory) return ShowDelegates();
    for (const auto& [key, message] : messages) {
        if (message.category == category.name) message.display->object().SetActive(category.state);
    }
}

// Locked, the panel offers none; open, each follows the delegates' category.
void DebugPanel::ShowDelegates() {
    // Uses `find` so that merely looking does not create the category; while it is absent the
    // buttons are hidden.
    const auto category = categories.find(delegatesCategory);
    const bool shown = !locked && category != categories.end() && category->second.state;
    for (const auto& [name, button] : buttons) button->object().SetActive(shown);
}

// Green means that the game's log is left out, white that it is mirrored.
void DebugPanel::ShowDefaultLogButton() {
    deflogButton->Require<Image>().color = ignoreDefLog ? Color{0, 1, 0} : Color::White();
}

// Named by the hash of where it was logged, followed by the line, so that a line which repeats takes one place.
void DebugPanel::MirrorLog() {
    // Both containers are emptied before any line is written. A line logged during the loop
    // therefore goes into the fresh `heard_` and waits for the next call, without disturbing the
    // list being walked.
    waiting_.clear();
    for (const auto& [level, line, stackTrace] : std::exchange(heard_, {})) {
        const auto hash = static_cast<uint32_t>(std::hash<std::string>{}(stackTrace));
        const std::string name = fmt::format("{}{}", hash, line);
        const std::string_view category = CategoryOf(level);
        // Plain entries show the line alone; warnings and errors add the stack trace beneath it.
        SetLine(name, category, category == "Log" ? line : fmt::format("{}\n{}", line, stackTrace));
    }
}

void DebugPanel::CountFrame() {
    ++FPSCounter;
    const double seconds = Time::RealNow() - fpsTime;
    // Leaving on equality also keeps the division below from a zero interval when the delay is 0.
    // With the default delay, 31 frames in 0.52 seconds give 59.6, shown as 60.
    if (seconds <= fpsUpdateDelay) return;
    Log("FPS", "System", std::lround(std::exchange(FPSCounter, 0) / seconds));
    Log("DeviceID", "System", platform::Device::Get().UniqueId());
    fpsTime = Time::RealNow();
}

}  // namespace lark
