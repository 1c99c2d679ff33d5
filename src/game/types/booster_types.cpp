/*
 * Registers the boosters and the interface that offers them. The first three batches hold the
 * boosters themselves, and the last holds the assistant with its buttons, menu, panels and tips. A
 * new booster needs its name in a list here before scene files can use it as a component.
 */
#include "engine/scene/description.h"
#include "game/types/types.h"
#include "match3/pieces/boosters/atomic_bomb.h"
#include "match3/pieces/boosters/bomb_gift_booster.h"
#include "match3/pieces/boosters/booster_assistant.h"
#include "match3/pieces/boosters/color_strike_booster.h"
#include "match3/pieces/boosters/extra_moves_booster.h"
#include "match3/pieces/boosters/glove_booster.h"
#include "match3/pieces/boosters/magic_hammer.h"
#include "match3/pieces/boosters/magic_hand.h"
#include "match3/pieces/boosters/paint_booster.h"
#include "match3/pieces/boosters/pearl_booster.h"
#include "match3/pieces/boosters/surprise_booster.h"
#include "match3/pieces/boosters/switch_booster.h"
#include "match3/pieces/boosters/tornado_booster.h"
#include "match3/pieces/boosters/ui/booster_button.h"
#include "match3/pieces/boosters/ui/booster_menu.h"
#include "match3/pieces/boosters/ui/booster_panel.h"
#include "match3/pieces/boosters/ui/booster_tray.h"
#include "match3/pieces/boosters/ui/booster_ui.h"
#include "match3/pieces/boosters/ui/speech_tip.h"

namespace lark {

void RegisterBoosterTypes() {
    RegisterTypes<ExtraMovesBooster, PaintBooster, PearlBooster, SurpriseBooster>();
    // DiscoballBooster and FireworkBooster have no header of their own name above, so they depend
    // on one of the other includes.
    RegisterTypes<AtomicBomb, DiscoballBooster, FireworkBooster, GloveBooster, MagicHammer, MagicHand,
                  TornadoBooster>();
    // The same holds for all five of these: removing a header because its name matches no listed
    // type can break this line.
    RegisterTypes<CrissCrossBooster, DoubleTroubleBooster, KaboomBooster, PowerItUpBooster, RainbowBallBooster>();
    RegisterTypes<BoosterAssistant, BoosterButton, BoosterMenu, BoosterPanel, BoosterTray, BoosterUI, SpeechTip>();
}

}  // namespace lark
