/*
 * Waits for a tap on a free coloured cell, then shuffles the board and holds the mode at `Gravity`
 * until no chip is falling. Both ways out clear the mode.
 */
#include "match3/pieces/boosters/tornado_booster.h"

#include "match3/pieces/boosters/booster_assistant.h"
#include "match3/session/board/running_level.h"
#include "match3/session/flow/level_rule.h"

namespace lark {
namespace {

constexpr std::string_view kMixing = "mixing";
constexpr float kBeatSeconds = 0.1f;

}  // namespace

Sequence TornadoBooster::Logic() {
    if (!co_await WaitForTap(booster_board::FreeColoredSlots())) {
        BoosterAssistant::main->boosterMode.reset();
        co_return;
    }

    BoosterAssistant::main->boosterMode = PlayingMode::Gravity;
    co_await Seconds(kBeatSeconds);
    RunningLevel::Rule().Shuffle(/*immediate=*/false);
    // The first look at the chips comes a beat after the shuffle, so the mode lasts at least two
    // beats.
    co_await Seconds(kBeatSeconds);
    while (IChip::IsAnyFalling()) co_await Seconds(kBeatSeconds);
    BoosterAssistant::main->boosterMode.reset();
}

std::vector<std::string> TornadoBooster::RequriedLocalizationKeys() const {
    std::vector<std::string> keys = IBooster::RequriedLocalizationKeys();
    keys.push_back(Key(kMixing));
    return keys;
}

}  // namespace lark
