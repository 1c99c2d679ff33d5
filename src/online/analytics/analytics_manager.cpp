/*
 * Turns game milestones into analytics events, adding the scene, the level or the running counts
 * where they matter. One instance lives across scenes: OnFrame adds up the time, CompletedPowerUP
 * and Shuffled raise the counts, and WithCounts attaches those counts to the level events.
 * OnSceneLoaded clears the counts, while the clock restarts in LevelStarted, so that has to be
 * called before the other events of a level.
 */
#include "online/analytics/analytics_manager.h"

#include "app/scenes/scene_index.h"
#include "core/locator.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "match3/session/flow/session_info.h"
#include "profile/current_user.h"

namespace lark {
namespace {

using platform::Analytics;

void Send(std::string name, Analytics::Parameters parameters = {}) {
    Analytics::Get().Custom(std::move(name), std::move(parameters));
}

int CurrentLevel() {
    return CurrentUser::main().currentLevel;
}

/// Of the running session.
int RemainingMoves() {
    // Without a running session the event reports 0 moves.
    return SessionInfo::current ? SessionInfo::current->GetMovesCount() : 0;
}

// A name that was never counted reads as 0, and the lookup leaves the map unchanged.
int CountIn(const std::map<std::string, int>& eventsDictionary, const std::string& name) {
    const auto count = eventsDictionary.find(name);
    return count == eventsDictionary.end() ? 0 : count->second;
}

}  // namespace

void AnalyticsManager::Describe(Description<AnalyticsManager>& type) {
    type.Action("LevelRated", &AnalyticsManager::LevelRated)
        .Action("CompletedPowerUP", &AnalyticsManager::CompletedPowerUP);
}

void AnalyticsManager::OpenedSpinTheWheel() {
    Send("OpenedSpinTheWheelWindow");
}

void AnalyticsManager::OpenedStore() {
    Send("Opened_Store", {{"scene_name", Scenes::ActiveName()}});
}

void AnalyticsManager::OpenedPopupOffer(std::string_view offer) {
    Send("Store_offer_popup", {{"scene_name", Scenes::ActiveName()}, {"offer", std::string(offer)}});
}

void AnalyticsManager::PurchaseItemClicked(std::string_view tier) {
    Send("PurchaseItemClick", {{"scene_name", Scenes::ActiveName()}, {"tier", std::string(tier)}});
}

void AnalyticsManager::ProductPurchased(std::string_view product) {
    Send("Product Purchased", {{"product", std::string(product)}});
}

void AnalyticsManager::AdSpinRewarded(std::string_view text) {
    Send("adspin_rewarded", {{"Survey_Center_Not_Available:", std::string(text)}});
}

void AnalyticsManager::AdLivesRewarded(std::string_view text) {
    Send("adlives_rewarded", {{"Survey_Center_Not_Available", std::string(text)}});
}

void AnalyticsManager::Rate(std::string_view rateValue) {
    // The value is both the name of the event and its parameter, so each different rating is an
    // event of its own.
    Send(std::string(rateValue), {{"User Rated", std::string(rateValue)}});
}

void AnalyticsManager::RoomCompleted(std::string_view roomName) {
    Send("RoomCompleted", {{"Room_Completed", std::string(roomName)}});
}

void AnalyticsManager::FurnitureApplied(std::string_view furnitureName, int option) {
    Send("FurnitureApplied", {{"Furniture", std::string(furnitureName)}, {"Design", option}});
}

void AnalyticsManager::LevelStarted() {
    // OnFrame adds to this in every scene, so without the reset a level would also report the time
    // spent before it.
    secondsElapsed = 0;
    Analytics::Get().LevelStart(CurrentLevel());
}

void AnalyticsManager::LevelCompleted(const std::map<std::string, int>& eventsDictionary) {
    Analytics::Get().LevelComplete(CurrentLevel(),
                                   WithCounts({{"remaining_moves", RemainingMoves()},
                                               {"seconds_elapsed", secondsElapsed},
                                               {"failed_count", CountIn(eventsDictionary, "failed_count")},
                                               {"escaped_count", CountIn(eventsDictionary, "escaped_count")}}));
}

void AnalyticsManager::LevelFailed(float goalsCompletition) {
    // The level goes out twice, as the argument of the call and as the parameter level_index.
    Analytics::Get().LevelFail(CurrentLevel(), WithCounts({{"level_index", CurrentLevel()},
                                                           {"seconds_elapsed", secondsElapsed},
                                                           {"goals_completed", goalsCompletition}}));
}

void AnalyticsManager::LevelQuit() {
    // The five counts follow these three parameters, so the event carries eight.
    Send("level_quit", WithCounts({{"level_index", CurrentLevel()},
                                   {"remaining_moves", RemainingMoves()},
                                   {"seconds_elapsed", secondsElapsed}}));
}

void AnalyticsManager::LevelRated(bool liked) {
    // A dislike is sent as -1 and not 0, so likes and dislikes cancel out in a sum.
    Send("LevelRated", {{"level_index", CurrentLevel()}, {"liked", liked ? 1 : -1}});
}

void AnalyticsManager::StartedPowerUP(std::string_view powerupName) {
    Send("Started PowerUp", {{"PowerUp", std::string(powerupName)}});
}

void AnalyticsManager::CompletedPowerUP(std::string_view powerupName) {
    // Counted on completion, so a booster that was started and then dropped does not show in the
    // level events. A name not yet in the map starts at 0 and becomes 1, but WithCounts reports
    // just the four names it lists.
    ++powerupsUsed[std::string(powerupName)];
    Send("Completed PowerUp", {{"PowerUp", std::string(powerupName)}});
}

void AnalyticsManager::OnCreate() {
    // A later copy, such as one from a scene that is loaded again, removes itself, so the first
    // keeps its clock and counts.
    if (instance) return object().Destroy();
    instance = *this;
    object().KeepAcrossScenes();
}

void AnalyticsManager::OnEnable() {
    Scenes::onLoaded.Add(*this, &AnalyticsManager::OnSceneLoaded);
}

void AnalyticsManager::OnDisable() {
    Scenes::onLoaded.Remove(*this, &AnalyticsManager::OnSceneLoaded);
}

void AnalyticsManager::OnSceneLoaded() {
    // Runs at every load, so the component is registered again for each scene.
    Locator::Add(*this);
    // Loading a level again also passes here, so its counts begin at 0 for the new attempt.
    powerupsUsed = {{"extramoves", 0}, {"glove", 0}, {"firework", 0}, {"tornado", 0}, {"surprise", 0}};
    shuffled = 0;
    const int index = Scenes::ActiveIndex();
    if (index == SceneIndex::kHouseOne || index == SceneIndex::kHouseTwo) {
        // Set for houses alone, so it still holds the last house while a level is running.
        thisScene = Scenes::ActiveName();
        Send("DesignSceneStarted", {{"Room_id:", thisScene}});
    }
}

AnalyticsManager::Parameters AnalyticsManager::WithCounts(Parameters first) {
    // The keys of the map are singular and most names sent are plural: "firework" goes out as
    // "fireworks". Keys and names must each keep their spelling, since a misspelt key would be
    // added to the map and read as 0.
    first.insert(first.end(), {{"fireworks", powerupsUsed["firework"]},
                               {"tornados", powerupsUsed["tornado"]},
                               {"gloves", powerupsUsed["glove"]},
                               {"extraMoves", powerupsUsed["extramoves"]},
                               {"shuffle", shuffled}});
    return first;
}

}  // namespace lark
