#pragma once

#include "app/playing_mode.h"
#include "core/main_instance.h"
#include "match3/pieces/boosters/booster.h"

namespace lark {

/// Runs boosters and charges one item for each use, once its work is over, unless it was put back first.
class BoosterAssistant final : public MainInstance<BoosterAssistant> {
public:
    static void Describe(Description<BoosterAssistant>& type);

    /// False while another runs or waits for a tap, and once the level is decided.
    bool CanRun() const;
    /// From the pick to the end of the booster's work.
    bool IsActing() const { return isActing_; }
    /// From the pick until its panel has gone.
    bool IsRunning() const { return isRunning_; }
    /// One booster in play, under the overlay. Whoever starts it also hands its template to the session's
    /// `mBooster`; the rule, waiting for the player, takes it and goes straight on to match what the booster does.
    /// The booster acts once the overlay is up, and the player can't move meanwhile. With none left it opens the store.
    Sequence Run(Handle<IBooster> prefab);
    void Cancel();

    /// The phrases of each booster template that asks for some, one list a template.
    std::vector<std::vector<std::string>> RequriedLocalizationKeys() const;

    /// What the rule reports while its own mode is `Booster`.
    std::optional<PlayingMode> boosterMode;
    Handle<IBooster> currentLogic;

private:
    Sequence Perform(const IBooster& prefab);
    bool IsCalledOff() const;

    bool isRunning_ = false;
    bool isActing_ = false;
};

}  // namespace lark
