#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/pages/c_panel.h"
#include "core/main_instance.h"
#include "engine/scene/event.h"

namespace lark {

/// Switches between a scene's pages: named sets of panels, each with its music and its pace of time.
class UIAssistant final : public MainInstance<UIAssistant> {
public:
    struct Page {
        /// As a soundtrack: whatever is playing goes on.
        static constexpr std::string_view kSameMusic = "-";

        static void Describe(Description<Page>& type);

        /// In any letter case.
        bool HasTag(std::string_view tag) const;

        std::string name;
        std::vector<Handle<CPanel>> panels;
        /// Neither shown nor hidden.
        std::vector<Handle<CPanel>> ignoring_panels;
        std::string soundtrack{kSameMusic};
        std::vector<std::string> tags;
        bool default_page = false;
        bool setTimeScale = true;
        float timeScale = 1;
    };

    static void Describe(Description<UIAssistant>& type);

    /// Refused, not queued, while a panel is moving: `co_await CPanel::Settled()` first. An unknown name does nothing.
    void ShowPage(std::string_view name, bool immediate = false);
    /// `page` is one of `pages`.
    void ShowPage(const Page& page, bool immediate = false);
    void ShowPreviousPage();

    /// The default page until one has been shown.
    const Page* GetCurrentPage() const;
    const Page* GetDefaultPage() const;
    Page* FindPage(std::string_view name);
    bool IsCurrentPage(std::string_view name) const;

    void SetPanelVisible(std::string_view panelName, bool visible, bool immediate = false);
    void FreezPanel(std::string_view panelName, bool value = true);
    void HideAll(bool immediate = false);
    /// Whether any panel is open. One that is on its way out does not count.
    bool ActivePages() const;

    /// The listeners of both go with the scene.
    static inline Event<const Page&> onShowPage;
    static inline Event<> onScreenResize;

    /// Not to be resized once a page has been shown.
    std::vector<Page> pages;
    /// Trees outside this object whose panels belong here too.
    std::vector<Handle<Object>> UImodules;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    static constexpr size_t kHistoryLength = 100;

    void Adopt(const Object& root);
    CPanel* FindPanel(std::string_view name) const;
    void ShowPanelsOf(const Page& page, bool immediate);

    std::vector<Handle<CPanel>> panels;
    std::deque<const Page*> history;
    Vec2 screenSize{};
};

}  // namespace lark
