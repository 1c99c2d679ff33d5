#pragma once

#include <chrono>

#include "economy/lives/lives_manager_data.h"
#include "economy/lives/notification_scheduler.h"
#include "engine/scene/binding.h"

namespace lark::Brisolt::Common::Quillmoor {

struct LivesStatus {
    int CurrentLives = 0;
    bool HasInfiniteLives = false;
    std::string LivesText;
};

/// A scene's actions are given the status as a text, "CurrentLives HasInfiniteLives LivesText" (as "3 0 3"), and read
/// it back whole; a text of another form, written as an argument in a scene, is read as the `LivesText` alone.
using LivesChangedEvent = SceneEvent<const LivesStatus&>;
bool ParseValue(std::string_view text, LivesStatus& status);

/// Owns the player's lives, which come back on the device's clock whether or not the game runs. The profile's
/// `life` and `lifeslot` are only its copies: whatever gives or takes a life does so here. Lives that are given are
/// kept even beyond the maximum; those above it are spent first, and no countdown runs while they last.
class LivesManager final : public Component {
public:
    using Span = std::chrono::duration<double>;
    using StringEvent = SceneEvent<const std::string&>;
    using IntEvent = SceneEvent<int>;

    struct Debug {
        static void Describe(Description<Debug>& type);

        /// Switched off when the component is created: the stored lives are kept.
        bool ResetStoredDataOnPlay = false;
    };

    /// Shown as they stand, in every language. Without the first, a timer shows even when the lives are full.
    struct Texts {
        static void Describe(Description<Texts>& type);

        std::string FullLives = "Full";
        std::string Infinite = "Full";
    };

    struct AdvancedSettings {
        static void Describe(Description<AdvancedSettings>& type);

        /// Ends the stored keys, so that a second component can count lives of its own.
        std::string Id;
        Texts CustomTexts;
        /// ">2 hr" in place of "01:30:00".
        bool SimpleHourFormat = false;
        /// Nothing comes back until the last life is gone, and then all at once.
        bool AllOrNothing = false;
        Debug DebugOptions;
    };

    static void Describe(Description<LivesManager>& type);

    int Lives() const { return data.Lives; }
    int MaxLives() const { return data.MaxLives; }
    bool CanPlay() const { return Lives() > 0; }
    bool HasMaxLives() const { return Lives() >= MaxLives(); }
    bool HasInfiniteLives() const { return remainingSecondsWithInfiniteLives > 0; }
    std::string LivesText() const;
    double SecondsToNextLife() const { return secondsToNextLife; }
    double SecondsToFullLives() const;
    /// Until unlimited lives end, or else until the next life.
    Span RemainingTimeSpan() const;
    std::string RemainingTimeString() const;

    /// Whether the player may play. Unlimited lives cost nothing.
    bool ConsumeLife();
    void GiveOneLife() { GiveLives(1); }
    /// Up to the maximum; nothing at full lives or during unlimited lives.
    void GiveLives(int numLives);
    /// Lives that a screen showed as given or that the player paid for: kept beyond the maximum and during unlimited
    /// lives, where `GiveLives` would lose them. Those above the maximum are spent first.
    void GiveShownLives(int numLives);
    void FillLives();
    /// The new slots start empty unless they are filled.
    void AddLifeSlots(int quantity, bool fillLives);
    void SetLifeSlots(int quantity, bool fillLives);
    /// Lengthens a period that is running.
    void GiveInifinite(int minutes);
    void SetLives(int lives, int maxLives);
    /// Forgets the stored state and starts again from the profile's counts.
    void ResetStoredData();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    /// Taken from the profile and the project when the component is created.
    struct BaseSettings {
        int DefaultMaxLives = 5;
        double MinutesToRecover = 30;
    } BaseSettings;
    struct AdvancedSettings AdvancedSettings;
    LocalNotifications::NotificationSettingsStruct LocalNotificationSettings;

    LivesChangedEvent OnLivesChanged;
    StringEvent OnRecoveryTimeChanged;
    IntEvent OnMaxLivesChanged;

private:
    bool HasTwin() const;
    double SecondsToRecover() const { return BaseSettings.MinutesToRecover * 60; }
    void SetMaxLives(int maxLives);
    void retrieveStoredData();
    void saveStoredData();
    /// Works both countdowns out from the stored times.
    void initTimer();
    /// Gives the lives that came back since the stored start; returns the minutes to the next one.
    double calculateLifeRecovery();
    void stepRecoveryTime(double seconds);
    void RestartCountdown();
    void Refill();
    void RaiseRecoveryTimeChanged();
    void RaiseLivesChanged();

    std::unique_ptr<DataPersistance::ILivesManagerDataRepository> repository;
    DataPersistance::LivesManagerData data;
    std::unique_ptr<LocalNotifications::AbstractNotificationScheduler> notificationScheduler;
    double secondsToNextLife = 0;
    double remainingSecondsWithInfiniteLives = 0;
    bool calculateSteps = false;
    bool applicationWasPaused = false;
    /// Set by a catch-up until the next frame that moves, whose length may span the absence it counted.
    bool caughtUp_ = false;
};

}  // namespace lark::Brisolt::Common::Quillmoor

namespace lark {
using Brisolt::Common::Quillmoor::LivesManager;
using Brisolt::Common::Quillmoor::LivesStatus;
}  // namespace lark

template <>
struct fmt::formatter<lark::LivesStatus> : fmt::formatter<std::string_view> {
    auto format(const lark::LivesStatus& status, fmt::format_context& context) const {
        return fmt::format_to(context.out(), "{} {:d} {}", status.CurrentLives, status.HasInfiniteLives,
                              status.LivesText);
    }
};
