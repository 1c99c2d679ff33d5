#pragma once

#include "app/pages/ui_assistant.h"
#include "core/localization_assistant.h"

namespace lark {

/// Asks a seasoned player to rate the game: on a page tagged "POPUP", and at most once in a scene.
class ServiceAssistant final : public MainInstance<ServiceAssistant>, public ILocalized {
public:
    static void Describe(Description<ServiceAssistant>& type);

    void OpenAppStore();
    void Quit();
    std::vector<std::string> RequriedLocalizationKeys() const override;

    void OnCreate() override;

private:
    void LevelMapPopup(const UIAssistant::Page& page);
    Sequence CheckPopups(std::string pageName);
    bool IsRatingDue() const;
    Sequence RateIt();

    /// It has asked in this scene, or "Rated" says the game was rated elsewhere.
    bool rate_it_showen = false;
};

}  // namespace lark
