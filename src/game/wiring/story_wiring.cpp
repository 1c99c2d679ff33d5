/*
 * Connects the house's tutorial and dialogue to the app and match-3 ports.
 */
#include "app/ports.h"
#include "game/wiring/wiring.h"
#include "house/dialogue/actions/action_limit_interaction.h"
#include "house/dialogue/dialogue.h"
#include "house/tutorial/ui_first_time_manager.h"
#include "match3/ports.h"

namespace lark {

void WireStory() {
    app_ports::offerTutorial.Connect(UIScripts::FTUE::UIFirstTimeManager::Offer);
    // The static flag is read at every call, so a change during a dialogue takes effect at once.
    match3_ports::isBombTapLimited.Connect([] { return dialogue::ActionLimitInteraction::limitClickBomb; });
    match3_ports::hasDialogue.Connect([] { return ILiveContent::Contains<dialogue::Dialogue>(); });
}

}  // namespace lark
