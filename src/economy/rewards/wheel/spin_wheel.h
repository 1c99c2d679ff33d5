#pragma once

#include "app/sound/content_sound.h"

namespace lark {

class Button;
class ClipPlayer;
class SpinWhellItem;

/// The wheel's page. A prize is drawn and stored before the wheel moves, so the turn is only a show.
class SpinWheel final : public Component, public ISounded {
public:
    static constexpr float spinningMaxVelocity = 500;  ///< Degrees a second.
    static constexpr float soundRate = 20;             ///< Degrees between two ticks.

    static void Describe(Description<SpinWheel>& type);

    void Spin();
    /// Offers a video to a player without a spin, three times a day at most.
    void AdButtonStatus();
    /// For the profile's rewarded spin, which needs a network in `Advertising`.
    void RewardedRefresh();
    Sequence ReenableCloseButton();
    std::vector<std::string> GetSoundNames() const override { return {"Tick", "ButtonSuccess", "ButtonFailed"}; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Handle<Button> spinButton;
    Handle<Button> closeBtn;
    Handle<Object> wheel;
    Handle<SpinWhellItem> sectorTemplate;
    Handle<ClipPlayer> notEnoughSpins;
    Handle<Button> rewardedSpinButton;
    Handle<Object> rewardedSpinTimer;
    /// Where prizes fly to.
    Handle<Object> bottomDeep;
    Handle<Object> adButton;
    Handle<Object> comebacklater;
    Handle<ContentSound> sound;

    /// By their rewards' `index`.
    std::vector<Handle<SpinWhellItem>> items;
    bool spinnig = false;
    /// The spin button's scale when the page was shown.
    Vec2 rt{1, 1};
    /// Of the last tick, in real seconds.
    double lastTime = -1;

private:
    void BuildSectors();
    void NoticeNewSpins();
    Sequence RunSpin();
    Sequence PressButton(bool hasSpin);
    Sequence ScaleButton(Vec2 scale, float speed);
    Sequence SpendSpin();
    Sequence SpeedUp();
    Sequence StopAt(int sector);
    void TurnTo(float degrees, float velocity);

    Running buttonMotion_;
};

}  // namespace lark
