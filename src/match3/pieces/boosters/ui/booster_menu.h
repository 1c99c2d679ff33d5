#pragma once

#include "core/main_instance.h"

namespace lark {

class IBooster;

/// The choice of boosters before a level. Nothing is charged until the level starts, and then the chosen boosters,
/// its own objects, run on it and charge their own items. The ticks start as the scene gives them and stay as the
/// player leaves them.
class BoosterMenu final : public MainInstance<BoosterMenu> {
public:
    static void Describe(Description<BoosterMenu>& type);

    // These two turn one flag over.
    void SetBoostBools(int index);
    void SetPowerUpBools(int index);
    void StartLevel();
    void HideBackButton();

    Handle<Object> BackButton;
    std::vector<Handle<IBooster>> Boosters;
    std::vector<bool> Booster_Bools;
    /// Shown during the level if their flag is on.
    std::vector<Handle<Object>> PowerUps;
    std::vector<bool> PowerUp_Bools;

private:
    void OnEnable() override;

    /// Hides the back button once the start has been seen to be pressed.
    Sequence Delay();
    /// Each of these tutorials points at a button of the tray.
    static Sequence DelayFTUI();
    std::vector<Handle<IBooster>> Chosen() const;
    bool IsOn(size_t entry) const;
    void DropSpentTicks();
    /// Has the cross bombs on the board follow the stored switch.
    static void CheckCrossBombs();
    void ShowPowerUps();
};

}  // namespace lark
