#include "economy/rewards/season/christmas_pop_up_firsttime.h"

#include "app/pages/ui_assistant.h"
#include "core/locator.h"
#include "economy/rewards/season/christmas_gift_system.h"
#include "engine/scene/description.h"
#include "house/rooms/header/ui_manager.h"
#include "house/tutorial/ui_first_time_manager.h"
#include "profile/current_user.h"
#include "profile/prefs.h"

namespace lark {
namespace {

constexpr float kDelaySeconds = 3;

}  // namespace

void ChristmasPopUpFirsttime::Describe(Description<ChristmasPopUpFirsttime>& type) {
    type.Field("_conversationCanvas", &ChristmasPopUpFirsttime::_conversationCanvas)
        .Field("_christmasPopUp", &ChristmasPopUpFirsttime::_christmasPopUp);
}

void ChristmasPopUpFirsttime::OnStart() {
    StartSequence(After(kDelaySeconds, [this] { Announce(); }));
}

bool ChristmasPopUpFirsttime::IsPlayerBusy() const {
    const auto tutorials = UIScripts::FTUE::UIFirstTimeManager::instance;
    return _conversationCanvas->IsActive() || UIManager::dialogueOpen || CPanel::uiAnimation > 0 ||
           UIAssistant::main->ActivePages() || Locator::Get<UIManager>()->IsChoosingDesign() ||
           (tutorials && tutorials->IsRunning());
}

void ChristmasPopUpFirsttime::Announce() {
    if (Prefs::ChristmasPopUpShowed.Get() != 0 || CurrentUser::main().currentLevel <= 1) return;
    if (!Require<Corvale::GiftGiver::ChristmasGiftSystem>().IsInSeason() || IsPlayerBusy()) return;
    Prefs::ChristmasPopUpShowed.Set(1);
    UIAssistant::main->ShowPage(_christmasPopUp->name);
}

}  // namespace lark
