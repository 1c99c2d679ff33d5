#include "app/ports.h"
#include "game/wiring/wiring.h"
#include "house/tutorial/ui_first_time_manager.h"

namespace lark {

void WireStory() {
    app_ports::offerTutorial.Connect(UIScripts::FTUE::UIFirstTimeManager::Offer);
}

}  // namespace lark
