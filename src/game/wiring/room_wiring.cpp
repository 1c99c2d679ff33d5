#include "app/ports.h"
#include "core/locator.h"
#include "economy/lives/lives_manager.h"
#include "game/wiring/wiring.h"
#include "house/rooms/header/ui_manager.h"

namespace lark {

void WireRooms() {
    app_ports::setDialogueOpen.Connect([](bool open) {
        if (auto* header = Locator::Get<UIManager>()) header->SetCoveredByPage(open);
    });
    app_ports::refreshHouseHeader.Connect([] {
        if (auto* header = Locator::Get<UIManager>()) header->UpdateAllHeaderCurrencies();
        // The countdown of lives is told only when it changes, which it does not at full lives.
        using Brisolt::Common::Quillmoor::LivesManager;
        if (auto* lives = Locator::Get<LivesManager>())
            lives->OnRecoveryTimeChanged.Invoke(lives->RemainingTimeString());
    });
}

}  // namespace lark
