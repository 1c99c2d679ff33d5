/*
 * Lets the app floor reach the house header, which is looked up at each call; with no UIManager
 * registered both ports do nothing.
 */
#include "app/ports.h"
#include "core/locator.h"
#include "game/wiring/wiring.h"
#include "house/rooms/header/ui_manager.h"

namespace lark {

void WireRooms() {
    app_ports::setDialogueOpen.Connect([](bool open) {
        if (auto* header = Locator::Get<UIManager>()) header->SetCoveredByPage(open);
    });
    app_ports::refreshHouseHeader.Connect([] {
        if (auto* header = Locator::Get<UIManager>()) header->UpdateAllHeaderCurrencies();
    });
}

}  // namespace lark
