#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "platform/analytics.h"

namespace lark {

/// Reports the game's milestones to the analytics service. It lasts for the whole run, and its counts cover the
/// running scene. Lower floors reach it through core/analytics_ports.h.
class AnalyticsManager final : public Component {
public:
    static void Describe(Description<AnalyticsManager>& type);

    void OpenedSpinTheWheel();
    void OpenedStore();
    void OpenedPopupOffer(std::string_view offer);
    void PurchaseItemClicked(std::string_view tier);
    void ProductPurchased(std::string_view product);
    void AdSpinRewarded(std::string_view text);
    void AdLivesRewarded(std::string_view text);
    void Rate(std::string_view rateValue);

    void RoomCompleted(std::string_view roomName);
    void FurnitureApplied(std::string_view furnitureName, int option);

    // These are of the profile's current level.
    void LevelStarted();
    void LevelCompleted(int remainingMoves, int failedCount, int escapedCount);
    void LevelFailed(float goalsCompletition);
    void LevelQuit(int remainingMoves);
    void LevelRated(bool liked);
    void StartedPowerUP(std::string_view powerupName);
    void CompletedPowerUP(std::string_view powerupName);
    void Shuffled() { ++shuffled; }

    static inline Handle<AnalyticsManager> instance;

    void OnCreate() override;
    void OnFrame() override { secondsElapsed += Time::Delta(); }

private:
    using Parameters = platform::Analytics::Parameters;

    void OnSceneLoaded();
    /// `first`, followed by the counts of boosters and shuffles.
    Parameters WithCounts(Parameters first);

    /// The house that was loaded last.
    std::string thisScene;
    float secondsElapsed = 0;
    std::map<std::string, int> powerupsUsed;
    int shuffled = 0;
};

}  // namespace lark
