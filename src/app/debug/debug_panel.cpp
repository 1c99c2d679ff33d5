#include "app/debug/debug_panel.h"

#include "engine/scene/description.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/device.h"

namespace lark {
namespace {

constexpr std::string_view kDelegatesCategory = "Delegates";
constexpr Color kSystemColor{0.4f, 1, 0.6f};
constexpr Color kWarningColor{0.9f, 0.9f, 0.4f};
constexpr Color kErrorColor{1, 0.4f, 0.4f};

Color ColorOf(std::string_view category) {
    if (category == "System") return kSystemColor;
    if (category == "Warning") return kWarningColor;
    if (category == "Error") return kErrorColor;
    return Color::White();
}

std::string_view CategoryOf(Log::Level level) {
    if (level == Log::Level::Info) return "Log";
    return level == Log::Level::Warning ? "Warning" : "Error";
}

Button& AddButton(const Button& prefab, Object& parent, std::string_view caption) {
    Button& button = Instantiate(prefab, &parent);
    button.object().name = caption;
    button.object().GetInChildren<Text>()->text = caption;
    return button;
}

}  // namespace

void DebugPanel::Describe(Description<DebugPanel>& type) {
    type.Field("lockOnStart", &DebugPanel::lockOnStart)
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
        .Field("deflogButton", &DebugPanel::deflogButton)
        .Field("group", &DebugPanel::group)
        .Action("SetLocked", &DebugPanel::SetLocked)
        .Action("ShowAllCategories", &DebugPanel::ShowAllCategories)
        .Action("ToggleDefaultLog", &DebugPanel::ToggleDefaultLog)
        .Action("Clear", [](DebugPanel&) { Clear(); });
}

void DebugPanel::AddDelegate(std::string_view name, std::function<void()> action) {
    if (!main) return;
    Handle<Button>& button = main->buttons_[std::string(name)];
    if (!button) button = AddButton(*main->buttonItemPrefab, *main->logContent, name);
    button->onClick.Add(std::move(action));
    main->CategoryNamed(kDelegatesCategory);
    main->ShowState();
}

void DebugPanel::Clear() {
    if (!main) return;
    for (const auto& [key, message] : std::exchange(main->messages_, {})) message.display->object().Destroy();
}

void DebugPanel::SetLocked(bool locked) {
    locked_ = locked;
    ShowState();
}

void DebugPanel::ShowAllCategories(bool shown) {
    for (auto& [name, category] : categories_) category.state = shown;
    ShowState();
}

void DebugPanel::ToggleDefaultLog() {
    ignoreDefLog = !ignoreDefLog;
    ShowState();
}

void DebugPanel::OnPlace() {
    if (onlyInDebugMode && !platform::Device::IsDevelopmentBuild()) return object().Destroy();
    MainInstance::OnPlace();
}

void DebugPanel::OnCreate() {
    fpsTime_ = Time::RealNow();
    SetLocked(lockOnStart);
    subscription_.emplace([self = Handle(*this)](lark::Log::Level level, std::string_view line) {
        if (self && self->IsActiveAndEnabled() && !self->ignoreDefLog) self->heard_.emplace_back(level, line);
    });
}

void DebugPanel::OnFrame() {
    MirrorLog();
    CountFrame();
}

void DebugPanel::SetLine(std::string_view name, std::string_view category, std::string_view text) {
    Message& message = messages_[fmt::format("{}_{}", name, category)];
    if (!message.display) {
        message = {std::string(category), Instantiate(*textItemPrefab, logContent.get())};
        message.display->color = ColorOf(category);
    }
    message.display->text = EscapeTags(fmt::format("{} : {}", name, text));
    message.display->object().SetActive(CategoryNamed(category).state);
}

DebugPanel::Category& DebugPanel::CategoryNamed(std::string_view name) {
    const auto [entry, isNew] = categories_.try_emplace(std::string(name));
    Category& category = entry->second;
    if (!isNew) return category;

    category = {!hideNewCategories, AddButton(*categoryItemPrefab, *categoryContent, name)};
    category.button->onClick.Add(*this, [name = entry->first](DebugPanel& self) {
        self.CategoryNamed(name).state ^= true;
        self.ShowState();
    });
    ShowState();
    return category;
}

void DebugPanel::ShowState() {
    controlPanel->SetActive(!locked_);
    categoryContent->SetActive(!locked_);
    unlockPanel->SetActive(locked_);
    group->alpha = locked_ ? 0.5f : 1;
    group->blocksRaycasts = !locked_;
    deflogButton->color = ignoreDefLog ? Color{0, 1, 0} : Color::White();

    for (const auto& [name, category] : categories_) {
        category.button->Require<Image>().color = ColorOf(name).WithAlpha(category.state ? 1 : 0.5f);
    }
    for (const auto& [key, message] : messages_) {
        if (const auto category = categories_.find(message.category); category != categories_.end()) {
            message.display->object().SetActive(category->second.state);
        }
    }
    for (const auto& [name, button] : buttons_) {
        button->object().SetActive(!locked_ && categories_.find(kDelegatesCategory)->second.state);
    }
}

void DebugPanel::MirrorLog() {
    for (const auto& [level, line] : std::exchange(heard_, {})) {
        // Named by its content, so that a line which repeats takes one place.
        SetLine(std::to_string(static_cast<uint32_t>(std::hash<std::string>{}(line))), CategoryOf(level), line);
    }
}

void DebugPanel::CountFrame() {
    ++frames_;
    const double seconds = Time::RealNow() - fpsTime_;
    if (seconds <= fpsUpdateDelay) return;
    Log("FPS", "System", std::lround(std::exchange(frames_, 0) / seconds));
    Log("DeviceID", "System", platform::Device::Get().UniqueId());
    fpsTime_ = Time::RealNow();
}

}  // namespace lark
