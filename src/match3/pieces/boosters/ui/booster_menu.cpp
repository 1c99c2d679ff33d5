#include "match3/pieces/boosters/ui/booster_menu.h"

#include <fmt/core.h>

#include "app/labels/item_counter.h"
#include "app/ports.h"
#include "engine/scene/description.h"
#include "match3/pieces/bombs/cross_bomb.h"
#include "match3/pieces/boosters/booster.h"
#include "match3/pieces/boosters/ui/booster_button.h"
#include "match3/ports.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_info.h"
#include "platform/store.h"
#include "profile/current_user.h"

namespace lark {
namespace {

constexpr std::array kTutorialLevels{8, 16, 21, 30, 44, 65, 79, 88};
// The entries of the two boosters that change bombs.
constexpr size_t kCrissCrossEntry = 3;
constexpr size_t kKaboomEntry = 4;
constexpr float kTutorialDelaySeconds = 0.5f;
constexpr float kBackButtonSeconds = 0.3f;

}  // namespace

void BoosterMenu::Describe(Description<BoosterMenu>& type) {
    type.Field("BackButton", &BoosterMenu::BackButton)
        .Field("Boosters", &BoosterMenu::Boosters)
        .Field("PowerUps", &BoosterMenu::PowerUps)
        .Field("Booster_Bools", &BoosterMenu::Booster_Bools)
        .Field("PowerUp_Bools", &BoosterMenu::PowerUp_Bools)
        .Action("SetBoostBools", &BoosterMenu::SetBoostBools)
        .Action("SetPowerUpBools", &BoosterMenu::SetPowerUpBools)
        .Action("StartLevel", &BoosterMenu::StartLevel)
        .Action("HideBackButton", &BoosterMenu::HideBackButton);
}

void BoosterMenu::OnEnable() {
    // Its start hid it, and the menu is shown again at the next start of a level.
    BackButton->SetActive(true);
    DropSpentTicks();
}

void BoosterMenu::DropSpentTicks() {
    // A tick kept from a level before may stand for a booster that the player no longer has: it is off, and the
    // player could not take it away, since a tap with none leads to the store.
    object().ForEachInChildren<BoosterButton>([&](BoosterButton& choice) {
        const auto entry = static_cast<size_t>(choice.boosterMenuID);
        if (!IsOn(entry) || entry >= Boosters.size() || !Boosters[entry] || Boosters[entry]->Count() > 0) return;
        Booster_Bools[entry] = false;
        // Its sign, if it has one, goes with the tick.
        if (Object* tick = choice.object().FindDescendant("Chosen")) tick->SetActive(false);
    });
}

void BoosterMenu::SetBoostBools(int index) {
    Booster_Bools.at(static_cast<size_t>(index)).flip();
    platform::Store::Get().SetInt("CrissCross", IsOn(kCrissCrossEntry));
    CheckCrossBombs();
    platform::Store::Get().SetInt("Kaboom", IsOn(kKaboomEntry));
}

bool BoosterMenu::IsOn(size_t entry) const {
    return entry < Booster_Bools.size() && Booster_Bools[entry];
}

void BoosterMenu::CheckCrossBombs() {
    // The board was built before the choice, with the switches of the level before.
    for (Slot& slot : Slot::allActive) {
        if (auto* bomb = slot.GetCurrentContent() ? slot.GetCurrentContent()->As<CrossBomb>() : nullptr)
            bomb->CrissCrossCheck();
    }
}

void BoosterMenu::SetPowerUpBools(int index) {
    PowerUp_Bools.at(static_cast<size_t>(index)).flip();
}

void BoosterMenu::StartLevel() {
    SessionInfo& session = *SessionInfo::current;
    if (std::exchange(session.boosterSelected, true)) return;

    ShowPowerUps();
    for (IBooster& booster : Alive(Chosen())) {
        // The surprise draws the booster that it holds as it is initialised, and would otherwise run nothing.
        booster.Initialize();
        // The surprise, the single-use booster here, takes no surprise of its own, so that chosen here it would be
        // free at every level; the extra moves that it may draw take one of theirs all the same.
        if (booster.Is<ISingleUseBooster>()) {
            CurrentUser::main().Add(booster.itemID, -1);
            ItemCounter::RefreshAll();
        }
        // The menu is hidden as the level starts, and they take longer than that.
        StartSequenceOutlivingInactivity(booster.Logic());
    }
    if (!IsOn(kCrissCrossEntry)) {
        platform::Store::Get().SetInt("CrissCross", 0);
        CheckCrossBombs();
    }
    if (!IsOn(kKaboomEntry)) platform::Store::Get().SetInt("Kaboom", 0);
    // The menu is about to be hidden.
    StartSequenceOutlivingInactivity(DelayFTUI());
}

Sequence BoosterMenu::DelayFTUI() {
    co_await Seconds(kTutorialDelaySeconds);
    // An earlier level that is played again may have a dialogue, which hides the tray.
    co_await Until([] { return SessionInfo::IsPlaying() && !match3_ports::hasDialogue(); });
    const int level = CurrentUser::main().currentLevel;
    if (std::ranges::count(kTutorialLevels, level) > 0)
        app_ports::offerTutorial(fmt::format("Level{:02}Tutorial", level));
}

void BoosterMenu::HideBackButton() {
    StartSequence(Delay());
}

Sequence BoosterMenu::Delay() {
    co_await Seconds(kBackButtonSeconds);
    BackButton->SetActive(false);
}

std::vector<Handle<IBooster>> BoosterMenu::Chosen() const {
    std::vector<Handle<IBooster>> chosen;
    // A tick that stays from a level before may stand for a booster that the player no longer has.
    for (size_t i = 0; i < Boosters.size(); ++i) {
        if (IsOn(i) && Boosters[i] && Boosters[i]->Count() > 0) chosen.push_back(Boosters[i]);
    }
    return chosen;
}

void BoosterMenu::ShowPowerUps() {
    for (size_t i = 0; i < PowerUps.size(); ++i) PowerUps[i]->SetActive(i < PowerUp_Bools.size() && PowerUp_Bools[i]);
}

}  // namespace lark
