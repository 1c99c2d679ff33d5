#include "match3/pieces/boosters/ui/booster_button.h"

#include "app/labels/item_counter.h"
#include "app/pages/ui_assistant.h"
#include "app/sound/audio_assistant.h"
#include "core/analytics_ports.h"
#include "core/plugin_extension.h"
#include "core/utils.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match3/pieces/boosters/booster_assistant.h"
#include "match3/pieces/boosters/ui/booster_menu.h"
#include "match3/pieces/boosters/ui/speech_tip.h"
#include "match3/pieces/boosters/ui/surprise_draw.h"
#include "match3/session/flow/level_pages.h"
#include "match3/session/flow/session_info.h"
#include "profile/current_user.h"

namespace lark {
namespace {

constexpr float kLongPressSeconds = 0.25f;
constexpr const char* kLockedKey = "booster/locked";
constexpr float kLockedAlpha = 0.55f;

bool IsAllowed(const IBooster& prefab) {
    const SessionInfo::Settings& settings = SessionInfo::current->settings;
    return prefab.Is<ISingleUseBooster>() ? settings.sBoostersEnable : settings.mBoostersEnable;
}

}  // namespace

void BoosterButton::Describe(Description<BoosterButton>& type) {
    type.Field("prefab", &BoosterButton::prefab)
        .Field("icon", &BoosterButton::icon)
        .Field("title", &BoosterButton::title)
        .Field("description", &BoosterButton::description)
        .Field("DescriptionPanel", &BoosterButton::DescriptionPanel)
        .Field("caption", &BoosterButton::caption)
        .Field("counter", &BoosterButton::counter)
        .Field("nullCounter", &BoosterButton::nullCounter)
        .Field("padlock", &BoosterButton::padlock)
        .Field("onEmpty", &BoosterButton::onEmpty)
        .Field("boosterMenu", &BoosterButton::boosterMenu)
        .Field("boosterMenuID", &BoosterButton::boosterMenuID)
        .Field("checkMark", &BoosterButton::checkMark)
        .Field("onToggle", &BoosterButton::onToggle)
        .Action("NewSelectBooster", &BoosterButton::NewSelectBooster)
        .Action("SetActiveInGame", &BoosterButton::SetActiveInGame);
}

void BoosterButton::OnCreate() {
    ItemCounter::refresh.Add(*this, &BoosterButton::Refresh);
}

void BoosterButton::SetPrefab(IBooster& booster) {
    prefab = booster;
    Refresh();
}

void BoosterButton::Refresh() {
    if (!prefab || !CurrentUser::HasMain()) return;
    const bool isOpen = prefab->IsUnlocked();
    const int count = prefab->Count();

    icon->sprite = prefab->icon;
    icon->shift.saturation = isOpen ? 1 : 0;
    PluginExtension::SetColorAlpha(*icon, isOpen ? 1 : kLockedAlpha);
    counter->text = std::to_string(count);
    counter->object().parent()->SetActive(isOpen && count > 0);
    nullCounter->SetActive(isOpen && count <= 0);
    padlock->SetActive(!isOpen);
    if (boosterMenu) checkMark->SetActive(boosterMenu->IsChosen(boosterMenuID));

    title->text = prefab->Title();
    if (caption) caption->text = title->text;
    description->text = prefab->Explanation();
    if (!isOpen) description->text += Utils::FormatText(Phrase(kLockedKey), prefab->unlockLevel);
}

void BoosterButton::NewSelectBooster() {
    const Handle<BoosterAssistant> runner = BoosterAssistant::main;
    if (!AcceptTap() || !runner->CanRun() || !IsAllowed(*prefab)) return;
    analytics::StartedPowerUP(EnumName(prefab->itemID));
    if (!HasItem()) return;

    auto* surprise = Get<SurpriseDraw>();
    AudioAssistant::Shot(surprise ? "Booster/Surprise" : "Booster/Select");
    runner->StartSequence(runner->Run(surprise ? surprise->Open() : prefab));
}

void BoosterButton::SetActiveInGame() {
    if (!AcceptTap() || !HasItem()) return;
    boosterMenu->SetBoostBools(boosterMenuID);
    AudioAssistant::Shot(boosterMenu->IsChosen(boosterMenuID) ? "Booster/Select" : "Booster/Cancel");
    onToggle.Invoke();
    Refresh();
}

bool BoosterButton::AcceptTap() {
    if (std::exchange(wasLongPress_, false)) return false;
    if (prefab->IsUnlocked()) return true;
    AudioAssistant::Shot("Denied");
    DescriptionPanel->Show();
    return false;
}

bool BoosterButton::HasItem() {
    if (prefab->Count() > 0) return true;
    UIAssistant::main->ShowPage(level_pages::kStore);
    onEmpty.Invoke();
    return false;
}

void BoosterButton::OnPointerDown(const PointerEvent&) {
    wasLongPress_ = false;
    clickTimer_ = StartSequence(ClickTimer());
}

void BoosterButton::OnPointerUp(const PointerEvent&) {
    clickTimer_.Stop();
}

Sequence BoosterButton::ClickTimer() {
    co_await RealSeconds(kLongPressSeconds);
    wasLongPress_ = true;
    DescriptionPanel->Show();
}

std::vector<std::string> BoosterButton::RequriedLocalizationKeys() const {
    return {kLockedKey};
}

}  // namespace lark
