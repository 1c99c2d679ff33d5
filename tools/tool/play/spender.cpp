#include "tool/play/spender.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/content.h"
#include "match3/pieces/boosters/booster.h"
#include "match3/pieces/boosters/booster_assistant.h"
#include "match3/pieces/boosters/ui/booster_menu.h"
#include "match3/pieces/boosters/ui/booster_panel.h"
#include "match3/session/flow/session_info.h"
#include "platform/log.h"
#include "profile/current_user.h"
#include "tool/play/pupil.h"

namespace lark::tool {
namespace {

/// Or extra moves could keep a game going for ever.
constexpr int kBoostersInGame = 8;
constexpr int kStock = 3;
constexpr float kLongestRest = 2;
constexpr float kLongestAim = 2;
/// These take one of their own as well as the runner's.
constexpr std::array<std::string_view, 5> kChargedTwice{"ExtraMoves", "PowerItUp", "RainbowBall", "CrissCross",
                                                        "Kaboom"};

int PriceOf(const IBooster& booster) {
    return std::ranges::count(kChargedTwice, booster.object().name) > 0 ? 2 : 1;
}

/// The menu is never shown, so it has not set its flags up.
void ChooseInMenu(RandomSource& random) {
    BoosterMenu& menu = *BoosterMenu::main;
    menu.PowerUp_Bools.assign(menu.PowerUps.size(), false);
    menu.Booster_Bools.clear();
    for (const IBooster& booster : Alive(menu.Boosters)) {
        CurrentUser::main().Set(booster.itemID, kStock);
        menu.Booster_Bools.push_back(random.Value() < 0.3f);
    }
    SessionInfo::current->boosterSelected = false;
    menu.StartLevel();
}

}  // namespace

Sequence SpendBoosters(RandomSource random) {
    ChooseInMenu(random);
    // A level that teaches hides its tray of boosters: a player has none to spend there.
    if (IsDialogueRunning()) co_return;

    const Handle<BoosterAssistant> runner = BoosterAssistant::main;
    const auto boosters = Content::GetPrefabList<IBooster>(&BoosterPanel::Validate);
    for (int left = kBoostersInGame; left > 0; --left) {
        co_await Seconds(random.Range(0.f, kLongestRest));
        const Handle<IBooster> booster = random.Pick(boosters);
        CurrentUser::main().Set(booster->itemID, kStock);
        // As its button does.
        SessionInfo::current->mBooster = booster;
        const Running run = runner->StartSequence(runner->Run(booster));

        co_await Seconds(random.Range(0.f, kLongestAim));
        if (random.Value() < 0.7f) co_await Seconds(kLongestAim * 2);
        runner->Cancel();
        co_await run;
        if (booster->Count() < kStock - PriceOf(*booster)) {
            Log::Fault("{} was charged more than its price", booster->object().name);
        }
    }
}

}  // namespace lark::tool
