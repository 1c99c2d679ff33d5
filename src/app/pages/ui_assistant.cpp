/*
 * Shows a page by opening its panels and closing the others, and remembers the way back. OnCreate
 * normalises the tags, and OnStart collects the panels of this object and of the modules, after
 * which ShowPage can reach them. An accepted page goes to the end of the history first, then to
 * the panels, the listeners, analytics, the music and the time scale, in that order. The history
 * holds pointers into `pages`, which is why that vector must not reallocate.
 */
#include "app/pages/ui_assistant.h"

#include <cctype>

#include "app/sound/audio_assistant.h"
#include "app/tables.h"
#include "core/analytics_ports.h"
#include "core/collections.h"
#include "engine/render/screen.h"
#include "engine/run_reset.h"
#include "engine/scene/description.h"

namespace lark {
namespace {

using Page = UIAssistant::Page;

bool Holds(const std::vector<Handle<CPanel>>& panels, CPanel& panel) {
    return std::ranges::find(panels, Handle<CPanel>(panel)) != panels.end();
}

void ReportShown(const Page& page) {
    analytics::Event("Show Page", {"Page Name:" + page.name});
    if (page.name == "SpinWheel") analytics::OpenedSpinTheWheel();
    if (page.name == "Store") analytics::OpenedStore();
}

std::string UpperCase(std::string_view text) {
    std::string upper(text);
    for (char& letter : upper) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return upper;
}

// Both events are static and outlive the assistant, so this empties them at a reset even if
// OnDestroy has not run.
const RunReset kForgetListeners{[] {
    UIAssistant::onShowPage.RemoveAll();
    UIAssistant::onScreenResize.RemoveAll();
}};

}  // namespace

void Page::Describe(Description<Page>& type) {
    type.Field("name", &Page::name)
        .Field("panels", &Page::panels)
        .Field("ignoring_panels", &Page::ignoring_panels)
        .Field("soundtrack", &Page::soundtrack)
        .Field("tags", &Page::tags)
        .Field("default_page", &Page::default_page)
        .Field("setTimeScale", &Page::setTimeScale)
        .Field("timeScale", &Page::timeScale);
}

bool Page::HasTag(std::string_view tag) const {
    // OnCreate has already put the tags in upper case and trimmed them, so just the argument is
    // converted: "popup" finds a tag entered as " Popup ". Spaces in the argument are kept and
    // would prevent a match.
    return std::ranges::find(tags, UpperCase(tag)) != tags.end();
}

void UIAssistant::Describe(Description<UIAssistant>& type) {
    type.Field("pages", &UIAssistant::pages)
        .Field("UImodules", &UIAssistant::UImodules)
        .Action<std::string>("ShowPage", [](UIAssistant& self, const std::string& name) { self.ShowPage(name); })
        .Action("ShowPreviousPage", &UIAssistant::ShowPreviousPage)
        .Action("HideAll", [](UIAssistant& self) { self.HideAll(); });
}

void UIAssistant::ShowPage(std::string_view name, bool immediate) {
    if (const Page* page = FindPage(name)) ShowPage(*page, immediate);
}

void UIAssistant::ShowPage(const Page& page, bool immediate) {
    // The page on top is refused as well, so two neighbours in the history are never the same
    // page. ShowPreviousPage relies on that.
    if (CPanel::uiAnimation > 0 || (!history.empty() && history.back() == &page)) return;

    history.push_back(&page);
    // The 101st entry pushes out the oldest one, so going back reaches a limited distance.
    if (history.size() > kHistoryLength) history.pop_front();

    ShowPanelsOf(page, immediate);
    // The history and the panels are already up to date here, so a listener that asks for the
    // current page gets this one.
    onShowPage.Invoke(page);
    ReportShown(page);
    if (page.soundtrack != Page::kSameMusic && AudioAssistant::main) AudioAssistant::main->PlayMusic(page.soundtrack);
    if (page.setTimeScale) Time::SetScale(page.timeScale);
}

void UIAssistant::ShowPreviousPage() {
    if (CPanel::uiAnimation > 0 || history.size() < 2) return;
    // Both the current page and the one before it are taken off, since ShowPage puts the latter
    // back: A, B, C becomes A, then A, B. If B stayed on the list, ShowPage would refuse it as the
    // page on top.
    const Page& previous = *history.end()[-2];
    history.resize(history.size() - 2);
    ShowPage(previous);
}

const Page* UIAssistant::GetCurrentPage() const {
    return history.empty() ? GetDefaultPage() : history.back();
}

// The first page marked as default wins. With none marked the result is null, and so is the
// current page until one has been shown.
const Page* UIAssistant::GetDefaultPage() const {
    const auto found = std::ranges::find_if(pages, &Page::default_page);
    return found == pages.end() ? nullptr : &*found;
}

Page* UIAssistant::FindPage(std::string_view name) {
    return FindNamed(pages, name);
}

bool UIAssistant::IsCurrentPage(std::string_view name) const {
    const Page* page = GetCurrentPage();
    return page && page->name == name;
}

void UIAssistant::SetPanelVisible(std::string_view panelName, bool visible, bool immediate) {
    if (CPanel* panel = FindPanel(panelName)) panel->SetVisible(visible, immediate);
}

void UIAssistant::FreezPanel(std::string_view panelName, bool value) {
    if (CPanel* panel = FindPanel(panelName)) panel->freez = value;
}

// Unlike a change of page, this closes frozen panels too.
void UIAssistant::HideAll(bool immediate) {
    for (CPanel& panel : Alive(panels)) panel.SetVisible(false, immediate);
}

bool UIAssistant::ActivePages() const {
    return Utils::Contains(panels, [](Handle<CPanel> panel) { return panel && panel->IsVisible(); });
}

void UIAssistant::OnCreate() {
    screenSize = Screen::Size();
    for (Page& page : pages) {
        for (std::string& tag : page.tags) tag = UpperCase(Trim(tag));
    }
}

// Once every object of the scene has been created: a page shown before that finds no panel.
void UIAssistant::OnStart() {
    Adopt(object());
    for (const Object& module : Alive(UImodules)) Adopt(module);
}

void UIAssistant::OnFrame() {
    const Vec2 size = Screen::Size();
    // The exchange stores the new size and yields the old one, so one change raises the event
    // once. OnCreate took the first size, which keeps the first frame from counting as a change.
    if (!IsZero(std::exchange(screenSize, size) - size)) onScreenResize.Invoke();
}

void UIAssistant::OnDestroy() {
    onShowPage.RemoveAll();
    onScreenResize.RemoveAll();
}

void UIAssistant::Adopt(const Object& root) {
    root.ForEachInChildren<CPanel>([this](CPanel& panel) { panels.emplace_back(panel); });
}

// Goes by the name of the panel's object. If several share it, the first one adopted is returned,
// and this object's panels come before those of the modules.
CPanel* UIAssistant::FindPanel(std::string_view name) const {
    for (CPanel& panel : Alive(panels)) {
        if (panel.object().name == name) return &panel;
    }
    return nullptr;
}

void UIAssistant::ShowPanelsOf(const Page& page, bool immediate) {
    for (CPanel& panel : Alive(panels)) {
        // Being listed in the page's panels comes first: such a panel is shown even if it is
        // frozen or also ignored. Freezing protects a panel from being hidden here, not from being
        // shown.
        if (Holds(page.panels, panel)) {
            panel.SetVisible(true, immediate);
        } else if (!panel.freez && !Holds(page.ignoring_panels, panel)) {
            panel.SetVisible(false, immediate);
        }
    }
}

}  // namespace lark
